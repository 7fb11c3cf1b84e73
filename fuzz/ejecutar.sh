#!/usr/bin/env bash
# Compila los objetivos de fuzzing con clang++-16 y libFuzzer (el preajuste fuzz), con
# AddressSanitizer y UndefinedBehaviorSanitizer, y ejecuta cada uno DURACION segundos con
# -fork=3 (tres procesos), de dos en dos objetivos. Cada uno parte de una copia de su corpus; el de Ubica.txt, además, de
# semillas grandes que se escriben aquí (semillas_geografia) y cruzan los bloques del cargador.
# Al final muestra, por objetivo, las ejecuciones, la cobertura (cov: aristas, ft: rasgos) y los
# hallazgos, que quedan en la carpeta de compilación (ejecucion/<objetivo>/hallazgos/).
#
#   fuzz/ejecutar.sh DURACION [--guardar-corpus] [OBJETIVO...]
#   fuzz/ejecutar.sh --reproducir [OBJETIVO...]
#
# Sin OBJETIVO corren todos: Geografia, Navegacion, Busqueda y Paso_Pagina. --guardar-corpus
# añade al corpus del repositorio las entradas que aportan cobertura nueva, de 4 KiB como mucho.
# --reproducir no busca: pasa una vez cada entrada del corpus (y las semillas grandes) por su
# objetivo instrumentado y falla si alguna falla; así lo comprueba CI.
# La carpeta de compilación es build/fuzz, o la que diga COMPILACION_FUZZ.
set -euo pipefail

# Tamaño máximo de entrada de cada objetivo: Ubica.txt ha de poder pasar de varios bloques.
declare -A longitud=([Geografia]=3145728 [Navegacion]=4096 [Busqueda]=256 [Paso_Pagina]=256)

uso() {
    echo "Uso: $0 DURACION_SEGUNDOS [--guardar-corpus] [${!longitud[*]}]" >&2
    exit 2
}

reproducir=false
if [[ ${1:-} == --reproducir ]]; then
    reproducir=true
    duracion=0
    shift
else
    [[ $# -ge 1 && $1 =~ ^[0-9]+$ && $1 -gt 0 ]] || uso
    duracion=$1
    shift
fi
guardar=false
if ! $reproducir && [[ ${1:-} == --guardar-corpus ]]; then
    guardar=true
    shift
fi
objetivos=(Geografia Navegacion Busqueda Paso_Pagina)
if [[ $# -gt 0 ]]; then
    objetivos=("$@")
fi
for nombre in "${objetivos[@]}"; do
    [[ -n ${longitud[$nombre]:-} ]] || uso
done

raiz=$(cd "$(dirname "$0")/.." && pwd)
compilacion=${COMPILACION_FUZZ:-$raiz/build/fuzz}
longitud_corpus=4096
procesos_por_objetivo=3
objetivos_a_la_vez=2

faltan=()
for p in clang-16 libclang-rt-16-dev; do
    estado=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$estado" == "install ok installed" ]] || faltan+=("$p")
done
if [[ ${#faltan[@]} -gt 0 ]]; then
    echo "Instalando: ${faltan[*]}"
    sudo_si_hace_falta=()
    [[ $(id -u) -eq 0 ]] || sudo_si_hace_falta=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_si_hace_falta[@]}" apt-get update -qq
    "${sudo_si_hace_falta[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi

(cd "$raiz" && cmake --preset fuzz -B "$compilacion" >/dev/null)
cmake --build "$compilacion" --target "${objetivos[@]/#/Objetivo_}" semillas_geografia

preparar() {
    local nombre=$1 trabajo=$compilacion/ejecucion/$1
    rm -rf "$trabajo"
    mkdir -p "$trabajo/hallazgos"
    cp -r "$raiz/fuzz/corpus/$nombre" "$trabajo/corpus"
    if [[ $nombre == Geografia ]]; then
        "$compilacion/tools/semillas_geografia/semillas_geografia" "$trabajo/corpus"
    fi
}

lanzar() {
    local nombre=$1 trabajo=$compilacion/ejecucion/$1
    if $reproducir; then
        "$compilacion/fuzz/Objetivo_$nombre" -runs=0 -max_len="${longitud[$nombre]}" -timeout=30 \
            -artifact_prefix="$trabajo/hallazgos/" "$trabajo/corpus" >"$trabajo/registro.txt" 2>&1
        return
    fi
    "$compilacion/fuzz/Objetivo_$nombre" -fork="$procesos_por_objetivo" \
        -max_total_time="$duracion" -max_len="${longitud[$nombre]}" -timeout=30 \
        -print_final_stats=1 -artifact_prefix="$trabajo/hallazgos/" "$trabajo/corpus" \
        >"$trabajo/registro.txt" 2>&1
}

# La última línea de estado del proceso principal: "#EJECUCIONES: cov: N ft: N corp: N ..." (al
# reproducir, "#EJECUCIONES DONE cov: ...").
resumir() {
    local nombre=$1 estado=$2 trabajo=$compilacion/ejecucion/$1 linea hallazgos
    linea=$(grep -E '^#[0-9]+(:|[[:space:]]+[A-Z]+)[[:space:]]+cov: ' "$trabajo/registro.txt" | tail -n 1 || true)
    hallazgos=$(find "$trabajo/hallazgos" -type f | wc -l)
    echo "$nombre: ${linea:-sin líneas de estado}; $hallazgos hallazgos, salida $estado" \
        "(registro: $trabajo/registro.txt)"
    [[ $estado -eq 0 && $hallazgos -eq 0 ]]
}

fallidos=0
for ((inicio = 0; inicio < ${#objetivos[@]}; inicio += objetivos_a_la_vez)); do
    tanda=("${objetivos[@]:inicio:objetivos_a_la_vez}")
    procesos=()
    for nombre in "${tanda[@]}"; do
        preparar "$nombre"
        lanzar "$nombre" &
        procesos+=($!)
    done
    for indice in "${!tanda[@]}"; do
        nombre=${tanda[$indice]}
        estado=0
        wait "${procesos[$indice]}" || estado=$?
        if ! resumir "$nombre" "$estado"; then
            fallidos=1
        elif $guardar; then
            trabajo=$compilacion/ejecucion/$nombre
            "$compilacion/fuzz/Objetivo_$nombre" -merge=1 -max_len="$longitud_corpus" \
                "$raiz/fuzz/corpus/$nombre" "$trabajo/corpus" >>"$trabajo/registro.txt" 2>&1
        fi
    done
done
exit $fallidos
