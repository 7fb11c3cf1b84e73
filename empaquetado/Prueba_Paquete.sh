#!/usr/bin/env bash
# Prueba de los paquetes: `cmake --install` arma solo la carpeta del programa; cpack hace el
# .tar.gz con esa carpeta y el .deb; el .deb se desempaqueta en una raíz de prueba (nunca en el
# sistema) y el programa instalado arranca en un servidor X virtual con datos de demostración.
# Uso: Prueba_Paquete.sh COMPILACION CARPETA_EJECUTABLE GENERAR_DATOS VERSION
set -euo pipefail
# shellcheck source=SCRIPTDIR/../tests/comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/comun/Pantalla_Virtual.sh"

compilacion=$1
programa=$2
generador=$3
version=$4

Abrir_Trabajo

# Archivos de una carpeta, con su camino relativo, ordenados.
archivos() { (cd "$1" && find . -type f | sed 's|^\./||' | sort); }

# --- `cmake --install`: el ejecutable, su icono y los datos que haya junto al ejecutable
cmake --install "$compilacion" --prefix "$trabajo/instalado" >/dev/null
esperados=$(
    printf '%s\n' ConsultaCedulas consultacedulas.svg
    for datos in Todo.dat Ubica.txt; do
        if [[ -e $programa/$datos ]]; then echo "$datos"; fi
    done
)
[[ $(archivos "$trabajo/instalado") == "$(sort <<<"$esperados")" ]] ||
    Fallo "la carpeta instalada tiene: $(archivos "$trabajo/instalado" | tr '\n' ' ')"

# --- Paquetes
cpack --config "$compilacion/CPackConfig.cmake" -G "TGZ;DEB" -B "$trabajo/paquetes" \
    >"$trabajo/cpack.log" 2>&1 || Fallo "cpack: $(cat "$trabajo/cpack.log")"
deb=$(echo "$trabajo"/paquetes/consultacedulas_"$version"_*.deb)
tgz=$trabajo/paquetes/ConsultaCedulas-$version-Linux.tar.gz
[[ -f $deb && -f $tgz ]] || Fallo "faltan paquetes: $(ls "$trabajo/paquetes")"

# El .tar.gz es la carpeta del programa tal cual.
mkdir "$trabajo/portatil"
tar -xzf "$tgz" -C "$trabajo/portatil"
portatil=$trabajo/portatil/ConsultaCedulas-$version-Linux
[[ $(archivos "$portatil") == "$(archivos "$trabajo/instalado")" ]] ||
    Fallo "el .tar.gz tiene: $(archivos "$trabajo/portatil" | tr '\n' ' ')"

# Dependencias: los complementos de Qt que se cargan al correr y lo que halló dpkg-shlibdeps.
dependencias=$(dpkg-deb -f "$deb" Depends)
for paquete in qt6-qpa-plugins libqt6svg6 libqt6widgets6 libc6; do
    grep -Eq "(^|, )$paquete( |,|$)" <<<"$dependencias" ||
        Fallo "Depends sin $paquete: $dependencias"
done
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || Fallo "versión del .deb distinta de $version"

# --- El .deb en una raíz de prueba
raiz=$trabajo/raiz
dpkg-deb -x "$deb" "$raiz"
carpeta=$raiz/opt/ConsultaCedulas
iconos=$raiz/usr/share/icons/hicolor
entrada=$raiz/usr/share/applications/ConsultaCedulas.desktop
metadatos=$raiz/usr/share/metainfo/org.example.ConsultaCedulas.metainfo.xml
for archivo in "$entrada" "$metadatos" "$iconos/scalable/apps/consultacedulas.svg"; do
    [[ -f $archivo ]] || Fallo "el .deb no trae ${archivo#"$raiz"}"
done
for lado in 16 32 48 64 128 256; do
    png=$iconos/${lado}x${lado}/apps/consultacedulas.png
    [[ -f $png ]] || Fallo "el .deb no trae el icono de ${lado}x${lado}"
    [[ $(identify -format '%wx%h' "$png") == "${lado}x${lado}" ]] || Fallo "$png no mide $lado"
    opaco=$(convert "$png" -alpha extract -format '%[fx:mean>0.2]' info:)
    ((opaco == 1)) || Fallo "el icono de ${lado}x${lado} está casi vacío"
done
grep -q "<release version=\"$version\"" "$metadatos" ||
    Fallo "los metadatos de AppStream no anuncian la versión $version"

# La entrada de escritorio lanza el lanzador, y el lanzador el ejecutable de /opt.
orden=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entrada")
lanzador=$raiz/usr/bin/$orden
[[ -x $lanzador ]] || Fallo "Exec=$orden no está en /usr/bin"
destino=$(sed -n 's/^exec \([^ ]*\) .*/\1/p' "$lanzador")
[[ -x $raiz$destino && $destino == /opt/ConsultaCedulas/ConsultaCedulas ]] ||
    Fallo "el lanzador ejecuta '$destino', que el .deb no trae"

# --- Datos de demostración junto al ejecutable instalado (los que viajen en el paquete se quitan
# de esta copia para que la prueba no dependa de ellos)
rm -f "$carpeta/Todo.dat" "$carpeta/Ubica.txt"
"$generador" --fichas 5000 --lineas 200 --semilla 7 "$carpeta" >/dev/null

# --- Servidor X en una pantalla libre, sin gestor de ventanas
Arrancar_Pantalla 1024x768

Arrancar_Programa "$carpeta/ConsultaCedulas"
Esperar_Principal 10 || Fallo "no apareció la ventana principal: $(cat "$trabajo/programa.log")"

# El arranque escribe el contador: texto amarillo sobre granate en el interior de StaticText8.
Esperar 10 Contador_Escrito pantalla 159x19+161+9 || Fallo "el arranque no escribió el contador"
(($(Contar_Pixeles pantalla-contador '#800000') > 1000)) || Fallo "el contador no es granate"
kill -0 "$consulta" 2>/dev/null || Fallo "el programa terminó solo: $(cat "$trabajo/programa.log")"
echo "El programa instalado desde $(basename "$deb") arrancó con datos de demostración"
