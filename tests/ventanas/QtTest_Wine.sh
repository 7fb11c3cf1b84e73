#!/usr/bin/env bash
# Ejecuta una prueba QtTest de Windows con el emulador (Wine) y muestra su informe. Bajo Wine
# QtTest no escribe nada en una tubería: el informe va a un archivo, que se muestra después; el
# estado de salida es el de la prueba. Lo demás que escriba el programa (avisos de Qt o de Wine)
# va también a un archivo: un proceso que dejase en marcha (un servicio de Wine) heredaría si no
# la salida de ctest, que esperaría a que se cerrase aunque la prueba ya hubiera acabado. Si
# Wine muere él mismo, la prueba se repite una vez (Reintento_Wine.sh).
#   QtTest_Wine.sh EMULADOR... -- PRUEBA.exe [ARGUMENTOS...]
set -uo pipefail
# shellcheck source=SCRIPTDIR/../comun/Reintento_Wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Reintento_Wine.sh"
emulador=()
while [[ $# -gt 0 && $1 != -- ]]; do
    emulador+=("$1")
    shift
done
shift
informe=$(mktemp --suffix=.txt)
salida=$(mktemp)
trap 'rm -f "$informe" "$salida"' EXIT
Ejecutar() { "${emulador[@]}" "$@" -o "$informe,txt" </dev/null >"$salida" 2>&1; }
estado=0
Con_Reintento_Wine Ejecutar "$@" || estado=$?
cat "$salida" "$informe"
exit "$estado"
