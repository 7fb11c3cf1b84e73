#!/usr/bin/env bash
# Ejecuta una orden que pierde memoria en Perder_Memoria y exige que el detector de fugas la
# vea: salida distinta de cero y la función nombrada en el informe.
# Uso: Exigir_Fuga.sh ORDEN [ARGUMENTOS...]
set -uo pipefail
salida=$("$@" 2>&1)
estado=$?
if [[ $estado -eq 0 ]]; then
    echo "La fuga no se vio: la orden terminó con 0." >&2
    echo "$salida" >&2
    exit 1
fi
if ! grep -q 'Perder_Memoria' <<<"$salida"; then
    echo "La orden falló ($estado), pero su informe no nombra Perder_Memoria:" >&2
    echo "$salida" >&2
    exit 1
fi
echo "Fuga vista (salida $estado)."
