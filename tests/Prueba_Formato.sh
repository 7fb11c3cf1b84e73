#!/usr/bin/env bash
# El código fuente de C++ del árbol está en el estilo de .clang-format: clang-format no cambiaría
# nada. Sin clang-format, la prueba se salta (código 77) y lo dice.
# Uso: Prueba_Formato.sh RAIZ
set -euo pipefail
cd "$1"

if ! command -v clang-format >/dev/null; then
    echo "SALTADA: no hay clang-format en PATH (scripts/setup lo instala)"
    exit 77
fi
mapfile -d '' fuentes < <(find src tests bench tools fuzz \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
((${#fuentes[@]} > 0)) || {
    echo "FALLO: no se encontró código fuente" >&2
    exit 1
}
clang-format --dry-run -Werror "${fuentes[@]}"
echo "${#fuentes[@]} archivos en el estilo de .clang-format"
