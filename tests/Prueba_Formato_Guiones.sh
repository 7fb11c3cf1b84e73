#!/usr/bin/env bash
# Los guiones de shell del árbol están sangrados como dice .editorconfig (cuatro espacios, los
# casos de un case también): shfmt no cambiaría nada. Sin shfmt, la prueba se salta (código 77)
# y lo dice.
# Uso: Prueba_Formato_Guiones.sh RAIZ
set -euo pipefail
cd "$1"

if ! command -v shfmt >/dev/null; then
    echo "SALTADA: no hay shfmt en PATH (scripts/setup lo instala)"
    exit 77
fi
mapfile -t guiones < <(shfmt -f scripts tests empaquetado fuzz .ci bench tools | sort)
((${#guiones[@]} > 0)) || {
    echo "FALLO: no se encontró ningún guion" >&2
    exit 1
}
shfmt -i 4 -ci -d "${guiones[@]}"
echo "${#guiones[@]} guiones con la sangría de .editorconfig"
