#!/usr/bin/env bash
# La búsqueda de consola como proceso entero, frente a look(1) sobre los mismos registros en un
# texto ordenado (cédula en diez cifras y código), en la misma ejecución y por turnos: la razón
# es la de sus medianas. También ConsultaCedulas --buscar, si se da.
# Uso: bench/Busqueda_Consola.sh CONSULTACEDULAS_BUSCAR CARPETA [CONSULTACEDULAS] [VECES]
#   CARPETA tiene el Todo.dat y el Ubica.txt; p. ej. generar_datos --fichas 3000000
#   --lineas 10000 CARPETA.
set -euo pipefail
buscar=$1
carpeta=$2
ventanas=${3:-}
veces=${4:-200}
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT

perl -e 'open my $f, "<:raw", $ARGV[0] or die; my $b;
    while (read($f, $b, 8) == 8) { my ($a, $c, $d, undef, $n) = unpack "C4 l<", $b;
        printf "%010d\t%02d-%02d-%02d\n", $n, $a, $c, $d }' "$carpeta/Todo.dat" >"$trabajo/registros.txt"
# Un número que está, en medio del archivo.
total=$(wc -l <"$trabajo/registros.txt")
clave=$(sed -n "$((total / 2))p" "$trabajo/registros.txt" | cut -f1)
numero=$((10#$clave))

# Milisegundos de cada vez, uno por línea en Nombre; el reloj de bash no crea procesos.
Medir() {
    local nombre=$1 inicio fin
    shift
    inicio=${EPOCHREALTIME/[.,]/}
    "$@" >/dev/null
    fin=${EPOCHREALTIME/[.,]/}
    echo $((fin - inicio)) >>"$trabajo/$nombre"
}
Mediana() { sort -n "$trabajo/$1" | awk '{v[NR] = $1} END {printf "%.3f", v[int((NR + 1) / 2)] / 1000}'; }
Razon() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

for ((vez = 0; vez < veces; vez++)); do
    Medir look look "$clave" "$trabajo/registros.txt"
    Medir buscar "$buscar" "$numero" "$carpeta"
    if [[ -n $ventanas ]]; then
        Medir ventanas "$ventanas" --buscar "$numero" "$carpeta"
    fi
done
look_ms=$(Mediana look)
printf 'look(1)                   %8s ms\n' "$look_ms"
printf 'consultacedulas-buscar    %8s ms  %5s × look\n' "$(Mediana buscar)" \
    "$(Razon "$(Mediana buscar)" "$look_ms")"
if [[ -n $ventanas ]]; then
    printf 'ConsultaCedulas --buscar  %8s ms  %5s × look\n' "$(Mediana ventanas)" \
        "$(Razon "$(Mediana ventanas)" "$look_ms")"
fi
