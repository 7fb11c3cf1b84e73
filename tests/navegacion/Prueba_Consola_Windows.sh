#!/usr/bin/env bash
# consultacedulas-buscar.exe con Wine: redirigido a un archivo escribe UTF-8, y en una consola
# (Wine da una al programa que corre en un terminal; aquí, uno de mentira hecho con script) el
# texto se ve con sus letras, no con los bytes UTF-8 leídos en otra página de códigos.
# Uso: Prueba_Consola_Windows.sh WINE_EJECUTAR PREFIJO CONSULTACEDULAS_BUSCAR.exe
set -euo pipefail
# shellcheck source=SCRIPTDIR/../comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Pantalla_Virtual.sh"

wine_ejecutar=$1
prefijo=$2
programa=$3
Abrir_Trabajo

datos=$trabajo/datos
mkdir "$datos"
perl -e 'print pack("C4 l<", 1, 2, 3, 0, 10 * $_) for 0 .. 99' >"$datos/Todo.dat"
printf '010203/Miranda/Sucre/Petare \xc1/\r\n' >"$datos/Ubica.txt"
carpeta=$(WINEPREFIX=$prefijo winepath -w "$datos" 2>/dev/null)
orden=("$wine_ejecutar" "$prefijo" "$programa" 500 "$carpeta")

"${orden[@]}" >"$trabajo/archivo" 2>"$trabajo/errores" ||
    Fallo "redirigido falló: $(cat "$trabajo/errores")"
grep -qxF $'500\t01-02-03\tMiranda\tSucre\tPetare \xc3\x81' "$trabajo/archivo" ||
    Fallo "redirigido escribió: $(head -n1 "$trabajo/archivo" | od -c)"

LC_ALL=C.UTF-8 script -qec "$(printf '%q ' "${orden[@]}")" /dev/null </dev/null >"$trabajo/consola" ||
    Fallo "en la consola falló: $(cat "$trabajo/consola")"
grep -q 'Petare Á' "$trabajo/consola" || Fallo "la consola muestra: $(head -c 300 "$trabajo/consola" | od -c)"
if grep -q 'Ã' "$trabajo/consola"; then
    Fallo "la consola muestra los bytes UTF-8 como letras de otra página de códigos"
fi
echo "consultacedulas-buscar.exe: UTF-8 redirigido y letras enteras en la consola"
