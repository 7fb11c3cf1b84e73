#!/usr/bin/env bash
# Las herramientas nunca dan por bueno lo que no escribieron: una salida que no se puede
# escribir (un disco lleno, /dev/full) da su estado de error con el motivo; un archivo de datos
# que no cabe, también, sin dejar nada; y generar_datos parado con SIGTERM a mitad no deja ni
# Todo.dat ni Ubica.txt.
# Uso: Prueba_Salidas_Herramientas.sh GENERAR_DATOS VERIFICAR_DATOS
set -euo pipefail
generar=$1
verificar=$2
# shellcheck source=SCRIPTDIR/../comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Pantalla_Virtual.sh"
Abrir_Trabajo

"$generar" --fichas 1000 --lineas 20 "$trabajo/datos" >/dev/null

# ESTADO PROGRAMA ARGUMENTOS...: con la salida en /dev/full sale con ESTADO y dice por qué.
Lleno() {
    local esperado=$1 estado=0
    shift
    "$@" >/dev/full 2>"$trabajo/errores" || estado=$?
    ((estado == esperado)) || Fallo "$* a /dev/full salió con $estado, no $esperado"
    grep -qxE '[a-z_]+: no se pudo escribir la salida: I/O error 28' "$trabajo/errores" ||
        Fallo "$* a /dev/full dijo: $(cat "$trabajo/errores")"
}
Lleno 1 "$generar" --help
Lleno 1 "$generar" --version
Lleno 2 "$verificar" --help
Lleno 2 "$verificar" --version
Lleno 2 "$verificar" "$trabajo/datos"

# Un Todo.dat que no cabe (el límite de tamaño de archivo hace de disco lleno): estado 1 con el
# motivo, y en la carpeta no queda nada, ni los temporales.
lleno=$trabajo/lleno
mkdir "$lleno"
estado=0
(
    trap '' XFSZ
    ulimit -f 64
    exec "$generar" --fichas 100000 --lineas 20 "$lleno"
) >/dev/null 2>"$trabajo/errores" || estado=$?
((estado == 1)) && grep -q 'no se puede escribir' "$trabajo/errores" ||
    Fallo "Todo.dat sin sitio: estado $estado, $(cat "$trabajo/errores")"
[[ -z $(ls -A "$lleno") ]] || Fallo "Todo.dat sin sitio dejó: $(ls -A "$lleno")"

# Parado a mitad de Todo.dat (mil millones de fichas: 8 GB si llegara al final).
parado=$trabajo/parado
"$generar" --fichas 1000000000 "$parado" >/dev/null 2>&1 &
generador=$!
consulta=$generador
escribiendo() { find "$parado" -name '*Todo.dat*' -size +0 2>/dev/null | grep -q .; }
for _ in $(seq 1000); do
    escribiendo && break
    sleep 0.01
done
escribiendo || Fallo "generar_datos no empezó a escribir Todo.dat"
kill -TERM "$generador"
estado=0
wait "$generador" || estado=$?
consulta=""
((estado == 128 + 15)) || Fallo "generar_datos no paró con SIGTERM: estado $estado"
[[ ! -e $parado/Todo.dat && ! -e $parado/Ubica.txt ]] ||
    Fallo "generar_datos parado dejó: $(ls -la "$parado")"
echo "Herramientas: salida llena con estado de error; generar_datos parado no deja datos a medias"
