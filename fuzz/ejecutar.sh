#!/usr/bin/env bash
# Compila los objetivos de fuzzing con clang++-14 y libFuzzer, con AddressSanitizer y
# UndefinedBehaviorSanitizer, y ejecuta los tres a la vez durante DURACION segundos, cada uno
# sobre una copia de su corpus. Al final muestra las ejecuciones de cada uno y los hallazgos,
# que quedan en la carpeta de compilación (ejecucion/<objetivo>/hallazgos/).
#
#   fuzz/ejecutar.sh DURACION [--guardar-corpus]
#
# --guardar-corpus añade al corpus del repositorio las entradas que aportan cobertura nueva.
# La carpeta de compilación es build/fuzz, o la que diga COMPILACION_FUZZ.
set -euo pipefail

uso() {
  echo "Uso: $0 DURACION_SEGUNDOS [--guardar-corpus]" >&2
  exit 2
}

[[ $# -ge 1 && $1 =~ ^[0-9]+$ && $1 -gt 0 ]] || uso
duracion=$1
guardar=false
if [[ $# -eq 2 ]]; then
  [[ $2 == --guardar-corpus ]] || uso
  guardar=true
fi
[[ $# -le 2 ]] || uso

raiz=$(cd "$(dirname "$0")/.." && pwd)
compilacion=${COMPILACION_FUZZ:-$raiz/build/fuzz}
objetivos=(Geografia Navegacion Busqueda)

faltan=()
for p in clang-14 libclang-rt-14-dev; do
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

cmake -S "$raiz" -B "$compilacion" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCONSULTA_LIBFUZZER=ON \
  -DCONSULTA_VENTANAS=OFF -DCONSULTA_BANCOS=OFF >/dev/null
cmake --build "$compilacion" --target "${objetivos[@]/#/Objetivo_}"

procesos=()
for nombre in "${objetivos[@]}"; do
  trabajo=$compilacion/ejecucion/$nombre
  rm -rf "$trabajo"
  mkdir -p "$trabajo/hallazgos"
  cp -r "$raiz/fuzz/corpus/$nombre" "$trabajo/corpus"
  "$compilacion/fuzz/Objetivo_$nombre" -max_total_time="$duracion" -max_len=4096 -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$trabajo/hallazgos/" "$trabajo/corpus" \
    >"$trabajo/registro.txt" 2>&1 &
  procesos+=($!)
done

fallidos=0
for indice in "${!objetivos[@]}"; do
  nombre=${objetivos[$indice]}
  trabajo=$compilacion/ejecucion/$nombre
  estado=0
  wait "${procesos[$indice]}" || estado=$?
  ejecuciones=$(sed -n 's/^stat::number_of_executed_units: *//p' "$trabajo/registro.txt")
  hallazgos=$(find "$trabajo/hallazgos" -type f | wc -l)
  echo "$nombre: ${ejecuciones:-?} ejecuciones, $hallazgos hallazgos, salida $estado" \
    "(registro: $trabajo/registro.txt)"
  if [[ $estado -ne 0 || $hallazgos -gt 0 ]]; then
    fallidos=1
  elif $guardar; then
    "$compilacion/fuzz/Objetivo_$nombre" -merge=1 -max_len=4096 \
      "$raiz/fuzz/corpus/$nombre" "$trabajo/corpus" >>"$trabajo/registro.txt" 2>&1
  fi
done
exit $fallidos
