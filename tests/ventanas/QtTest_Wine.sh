#!/usr/bin/env bash
# Ejecuta una prueba QtTest de Windows con el emulador (Wine) y muestra su informe. Bajo Wine
# QtTest no escribe nada en una tubería: el informe va a un archivo, que se muestra después; el
# estado de salida es el de la prueba.
#   QtTest_Wine.sh EMULADOR... -- PRUEBA.exe [ARGUMENTOS...]
set -uo pipefail
emulador=()
while [[ $# -gt 0 && $1 != -- ]]; do
  emulador+=("$1")
  shift
done
shift
informe=$(mktemp --suffix=.txt)
trap 'rm -f "$informe"' EXIT
"${emulador[@]}" "$@" -o "$informe,txt"
estado=$?
cat "$informe"
exit "$estado"
