#!/usr/bin/env bash
# Prueba de la carpeta instalada y del .tar.gz: `cmake --install` arma la carpeta del programa;
# cpack, con la umask 002, hace el .tar.gz con esa carpeta, la licencia y el LEEME. Ninguno lleva
# datos aunque los haya junto al ejecutable compilado, y los permisos no dependen de la umask.
# Uso: Prueba_Portatil.sh COMPILACION CARPETA_EJECUTABLE GENERAR_DATOS VERSION
set -euo pipefail

compilacion=$1
programa=$2
generador=$3
version=$4

trabajo=$(mktemp -d)
creados=()
trap 'rm -rf "$trabajo"; rm -f "${creados[@]}"' EXIT

Fallo() {
    echo "FALLO: $*" >&2
    exit 1
}

# Archivos de una carpeta, con su camino relativo, ordenados.
archivos() { (cd "$1" && find . -type f | sed 's|^\./||' | sort); }

# --- Datos de demostración junto al ejecutable compilado, como los deja scripts/run
if [[ ! -e $programa/Todo.dat && ! -e $programa/Ubica.txt ]]; then
    "$generador" --fichas 100 --lineas 10 "$programa" >/dev/null
    creados=("$programa/Todo.dat" "$programa/Ubica.txt")
fi

# --- `cmake --install`: el ejecutable, su icono y las dos herramientas; nunca los datos
cmake --install "$compilacion" --prefix "$trabajo/instalado" >/dev/null
esperados=$(printf '%s\n' ConsultaCedulas consultacedulas.svg consultacedulas-generar \
    consultacedulas-verificar consultacedulas-buscar | sort)
[[ $(archivos "$trabajo/instalado") == "$esperados" ]] ||
    Fallo "la carpeta instalada tiene: $(archivos "$trabajo/instalado" | tr '\n' ' ')"

# --- El .tar.gz, hecho con una umask que deja escribir al grupo
(umask 002 && cpack --config "$compilacion/CPackConfig.cmake" -B "$trabajo/paquetes") \
    >"$trabajo/cpack.log" 2>&1 || Fallo "cpack: $(cat "$trabajo/cpack.log")"
tgz=$trabajo/paquetes/ConsultaCedulas-$version-Linux.tar.gz
[[ -f $tgz ]] || Fallo "falta el .tar.gz: $(ls "$trabajo/paquetes")"

# Es la carpeta del programa con la licencia y el LEEME, en ConsultaCedulas-VERSION-Linux/.
mkdir "$trabajo/portatil"
tar -xzf "$tgz" -C "$trabajo/portatil"
[[ $(ls "$trabajo/portatil") == "ConsultaCedulas-$version-Linux" ]] ||
    Fallo "el .tar.gz no tiene la carpeta ConsultaCedulas-$version-Linux: $(ls "$trabajo/portatil")"
portatil=$trabajo/portatil/ConsultaCedulas-$version-Linux
[[ $(archivos "$portatil") == "$(printf '%s\n' "$esperados" LEEME.txt LICENCIA.txt | sort)" ]] ||
    Fallo "el .tar.gz tiene: $(archivos "$portatil" | tr '\n' ' ')"
cmp -s "$portatil/LICENCIA.txt" "$(dirname "${BASH_SOURCE[0]}")/../LICENSE" ||
    Fallo "LICENCIA.txt no es la licencia del proyecto"
grep -q "^ConsultaCedulas $version para Linux" "$portatil/LEEME.txt" &&
    grep -q -- '--datos-usuario' "$portatil/LEEME.txt" ||
    Fallo "LEEME.txt: $(head -n3 "$portatil/LEEME.txt")"

# Ningún paquete trae datos, con ningún nombre ni mayúsculas. (La lista se guarda antes de
# buscar en ella: con pipefail, un grep -q que acaba antes haría fallar la tubería.)
contenido=$(tar -tvzf "$tgz")
if grep -Ei '(todo\.dat|ubica\.txt)$' <<<"$contenido"; then
    Fallo "el .tar.gz trae datos"
fi
# Permisos que no dependen de la umask: carpetas 0755, programas 0755 y el resto 0644.
if grep -E '^(d|-)....w' <<<"$contenido"; then
    Fallo "el .tar.gz tiene entradas que el grupo o los demás pueden escribir"
fi
grep -E '^d' <<<"$contenido" | grep -vE '^drwxr-xr-x ' && Fallo "carpetas que no son 0755"
for ejecutable in ConsultaCedulas consultacedulas-generar consultacedulas-verificar; do
    grep -qE "^-rwxr-xr-x .*/$ejecutable$" <<<"$contenido" || Fallo "$ejecutable no es 0755"
done
for texto in consultacedulas.svg LEEME.txt LICENCIA.txt; do
    grep -qE "^-rw-r--r-- .*/$texto$" <<<"$contenido" || Fallo "$texto no es 0644"
done
# Las fechas son SOURCE_DATE_EPOCH o, sin ella, la del último commit (fuera de un repositorio
# git y sin ella no hay fecha que esperar); hecho otra vez, el mismo .tar.gz byte a byte.
fecha=${SOURCE_DATE_EPOCH:-$(git -C "$(dirname "${BASH_SOURCE[0]}")" log -1 --format=%ct 2>/dev/null || true)}
if [[ -n $fecha ]]; then
    for archivo in "$portatil"/*; do
        [[ $(stat -c %Y "$archivo") == "$fecha" ]] ||
            Fallo "$(basename "$archivo") tiene la fecha $(stat -c %Y "$archivo"), no $fecha"
    done
fi
cpack --config "$compilacion/CPackConfig.cmake" -B "$trabajo/otra_vez" >"$trabajo/cpack.log" 2>&1 ||
    Fallo "cpack: $(cat "$trabajo/cpack.log")"
cmp "$tgz" "$trabajo/otra_vez/$(basename "$tgz")" || Fallo "dos .tar.gz seguidos no son iguales"
echo "La carpeta instalada y $(basename "$tgz") traen lo que deben, con permisos fijos"
