#!/usr/bin/env bash
# La búsqueda de consola no carga ninguna biblioteca gráfica: el cargador dinámico dice qué abre.
# Uso: Prueba_Sin_Graficos.sh PROGRAMA
set -euo pipefail
programa=$1
# shellcheck source=SCRIPTDIR/../comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Pantalla_Virtual.sh"
Abrir_Trabajo

mkdir "$trabajo/datos"
perl -e 'print pack("C4 l<", 1, 2, 3, 0, 10 * $_) for 0 .. 99' >"$trabajo/datos/Todo.dat"
LD_DEBUG=files LD_DEBUG_OUTPUT="$trabajo/cargas" "$programa" 500 "$trabajo/datos" >/dev/null
cat "$trabajo"/cargas.* >"$trabajo/todas"
grep -q 'file=libc\.so' "$trabajo/todas" || Fallo "el cargador no dijo qué abrió"
if grep -E 'file=[^ ]*(Qt|xcb|X11|GL|EGL|wayland|fontconfig|freetype|png|icu)' "$trabajo/todas" >&2; then
    Fallo "la búsqueda cargó bibliotecas gráficas"
fi
echo "La búsqueda de consola no carga ninguna biblioteca gráfica"
