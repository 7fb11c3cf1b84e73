#!/usr/bin/env bash
# scripts/setup instala lo que pide cada propósito: la ventana (scripts/run) no trae Wine,
# mingw-w64 ni NSIS; las pruebas y Windows traen además lo suyo. Sin ser root y sin sudo, dice
# en español y en inglés qué paquetes faltan y que hace falta root, y sale con 1 sin llamar a
# apt-get. Los paquetes "faltan" porque un dpkg-query falso dice que no hay ninguno, y un id
# falso dice que no se es root (así la prueba vale con cualquier TMPDIR, también como root).
# Uso: Prueba_Preparacion.sh SETUP
set -euo pipefail
setup=$1

Fallo() {
    echo "FALLO: $*" >&2
    exit 1
}

trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT

# --- Las listas de cada propósito
ventana=$("$setup" --lista ventana)
pruebas=$("$setup" --lista pruebas)
windows=$("$setup" --lista windows)
todo=$("$setup" --lista)
for paquete in qt6-base-dev qt6-qpa-plugins cmake g++; do
    grep -qx "$paquete" <<<"$ventana" || Fallo "la ventana no instala $paquete"
done
for paquete in wine wine64 nsis g++-mingw-w64-x86-64-posix xvfb lintian valgrind libgtest-dev; do
    if grep -qx "$paquete" <<<"$ventana"; then
        Fallo "la ventana instala $paquete"
    fi
done
grep -qx lintian <<<"$pruebas" && grep -qx debhelper <<<"$pruebas" || Fallo "las pruebas no traen lintian ni debhelper"
grep -qx wine <<<"$windows" && grep -qx nsis <<<"$windows" || Fallo "Windows no trae Wine ni NSIS"
# Cada propósito trae lo de la ventana; sin propósito, todo, y cada paquete una vez.
for lista in "$pruebas" "$windows" "$todo"; do
    [[ $(head -n "$(wc -l <<<"$ventana")" <<<"$lista") == "$ventana" ]] || Fallo "falta lo de la ventana"
done
[[ $(sort <<<"$todo") == "$(sort -u <<<"$pruebas"$'\n'"$windows")" ]] ||
    Fallo "sin propósito no instala lo de todos"
estado=0
"$setup" ventanas >/dev/null 2>"$trabajo/errores" || estado=$?
((estado == 2)) && grep -q 'ventanas' "$trabajo/errores" || Fallo "un propósito desconocido salió con $estado"

# --- Sin root ni sudo: un PATH con las órdenes de verdad que hacen falta, un dpkg-query que no
# encuentra nada, un id de un usuario cualquiera y un apt-get que deja constancia si se le llama.
mkdir "$trabajo/bin"
for orden in bash awk cat touch; do
    ln -s "$(command -v "$orden")" "$trabajo/bin/$orden"
done
printf '#!/bin/sh\nexit 1\n' >"$trabajo/bin/dpkg-query"
printf '#!/bin/sh\necho 1000\n' >"$trabajo/bin/id"
printf '#!/bin/sh\ntouch "%s/apt-get-llamado"\n' "$trabajo" >"$trabajo/bin/apt-get"
chmod 755 "$trabajo/bin/dpkg-query" "$trabajo/bin/id" "$trabajo/bin/apt-get"
estado=0
env -i PATH="$trabajo/bin" "$trabajo/bin/bash" "$setup" ventana >"$trabajo/salida" 2>&1 || estado=$?
((estado == 1)) || Fallo "sin sudo salió con $estado: $(cat "$trabajo/salida")"
[[ ! -e $trabajo/apt-get-llamado ]] || Fallo "sin sudo llamó a apt-get"
grep -q 'Faltan estos paquetes de Debian' "$trabajo/salida" &&
    grep -q 'These Debian packages are missing' "$trabajo/salida" &&
    grep -q 'root' "$trabajo/salida" || Fallo "sin sudo dijo: $(cat "$trabajo/salida")"
while read -r paquete; do
    grep -qw -- "$paquete" "$trabajo/salida" || Fallo "no nombra $paquete: $(cat "$trabajo/salida")"
done <<<"$ventana"
if grep -qw wine "$trabajo/salida"; then
    Fallo "para la ventana nombra wine"
fi
echo "scripts/setup: $(wc -l <<<"$ventana") paquetes para la ventana, $(wc -l <<<"$todo") en total; sin sudo, lo dice"
