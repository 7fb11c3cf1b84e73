#!/usr/bin/env bash
# Prueba de los paquetes: `cmake --install` arma solo la carpeta del programa; cpack hace el
# .tar.gz con esa carpeta y el .deb; el .deb se desempaqueta en una raíz de prueba (nunca en el
# sistema) y el programa instalado arranca en un servidor X virtual con datos de demostración.
# Uso: Prueba_Paquete.sh COMPILACION CARPETA_EJECUTABLE GENERAR_DATOS VERSION
set -euo pipefail

compilacion=$1
programa=$2
generador=$3
version=$4

trabajo=$(mktemp -d)
xvfb=""
consulta=""
limpiar() {
    for pid in $consulta $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$trabajo"
}
trap limpiar EXIT

fallo() {
    echo "FALLO: $*" >&2
    exit 1
}

# Repite la orden hasta que se cumpla, como mucho Segundos.
esperar() {
    local segundos=$1
    shift
    local fin=$((SECONDS + segundos))
    until "$@"; do
        ((SECONDS < fin)) || return 1
        sleep 0.2
    done
}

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
    fallo "la carpeta instalada tiene: $(archivos "$trabajo/instalado" | tr '\n' ' ')"

# --- Paquetes
cpack --config "$compilacion/CPackConfig.cmake" -G "TGZ;DEB" -B "$trabajo/paquetes" \
    >"$trabajo/cpack.log" 2>&1 || fallo "cpack: $(cat "$trabajo/cpack.log")"
deb=$(echo "$trabajo"/paquetes/consultacedulas_"$version"_*.deb)
tgz=$trabajo/paquetes/ConsultaCedulas-$version-Linux.tar.gz
[[ -f $deb && -f $tgz ]] || fallo "faltan paquetes: $(ls "$trabajo/paquetes")"

# El .tar.gz es la carpeta del programa tal cual.
mkdir "$trabajo/portatil"
tar -xzf "$tgz" -C "$trabajo/portatil"
portatil=$trabajo/portatil/ConsultaCedulas-$version-Linux
[[ $(archivos "$portatil") == "$(archivos "$trabajo/instalado")" ]] ||
    fallo "el .tar.gz tiene: $(archivos "$trabajo/portatil" | tr '\n' ' ')"

# Dependencias: los complementos de Qt que se cargan al correr y lo que halló dpkg-shlibdeps.
dependencias=$(dpkg-deb -f "$deb" Depends)
for paquete in qt6-qpa-plugins libqt6svg6 libqt6widgets6 libc6; do
    grep -Eq "(^|, )$paquete( |,|$)" <<<"$dependencias" ||
        fallo "Depends sin $paquete: $dependencias"
done
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fallo "versión del .deb distinta de $version"

# --- El .deb en una raíz de prueba
raiz=$trabajo/raiz
dpkg-deb -x "$deb" "$raiz"
carpeta=$raiz/opt/ConsultaCedulas
iconos=$raiz/usr/share/icons/hicolor
entrada=$raiz/usr/share/applications/ConsultaCedulas.desktop
metadatos=$raiz/usr/share/metainfo/org.example.ConsultaCedulas.metainfo.xml
for archivo in "$entrada" "$metadatos" "$iconos/scalable/apps/consultacedulas.svg"; do
    [[ -f $archivo ]] || fallo "el .deb no trae ${archivo#"$raiz"}"
done
for lado in 16 32 48 64 128 256; do
    png=$iconos/${lado}x${lado}/apps/consultacedulas.png
    [[ -f $png ]] || fallo "el .deb no trae el icono de ${lado}x${lado}"
    [[ $(identify -format '%wx%h' "$png") == "${lado}x${lado}" ]] || fallo "$png no mide $lado"
    opaco=$(convert "$png" -alpha extract -format '%[fx:mean>0.2]' info:)
    ((opaco == 1)) || fallo "el icono de ${lado}x${lado} está casi vacío"
done
grep -q "<release version=\"$version\"" "$metadatos" ||
    fallo "los metadatos de AppStream no anuncian la versión $version"

# La entrada de escritorio lanza el lanzador, y el lanzador el ejecutable de /opt.
orden=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entrada")
lanzador=$raiz/usr/bin/$orden
[[ -x $lanzador ]] || fallo "Exec=$orden no está en /usr/bin"
destino=$(sed -n 's/^exec \([^ ]*\) .*/\1/p' "$lanzador")
[[ -x $raiz$destino && $destino == /opt/ConsultaCedulas/ConsultaCedulas ]] ||
    fallo "el lanzador ejecuta '$destino', que el .deb no trae"

# --- Datos de demostración junto al ejecutable instalado (los que viajen en el paquete se quitan
# de esta copia para que la prueba no dependa de ellos)
rm -f "$carpeta/Todo.dat" "$carpeta/Ubica.txt"
"$generador" --fichas 5000 --lineas 200 --semilla 7 "$carpeta" >/dev/null

# --- Servidor X en una pantalla libre, sin gestor de ventanas
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$trabajo/pantalla" \
    >"$trabajo/xvfb.log" 2>&1 &
xvfb=$!
esperar 10 test -s "$trabajo/pantalla" || fallo "Xvfb no arrancó: $(cat "$trabajo/xvfb.log")"
DISPLAY=":$(head -n1 "$trabajo/pantalla")"
export DISPLAY

QT_QPA_PLATFORM=xcb "$carpeta/ConsultaCedulas" >"$trabajo/programa.log" 2>&1 &
consulta=$!
ventana=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vuvudor del referendo') ||
    fallo "no apareció la ventana principal: $(cat "$trabajo/programa.log")"
ventana=${ventana%%$'\n'*}
eval "$(xdotool getwindowgeometry --shell "$ventana")"

# El arranque escribe el contador: texto amarillo sobre granate en el interior de StaticText8.
pixeles() { convert "$trabajo/contador.png" txt:- | grep -ci "$1" || true; }
contador_escrito() {
    import -window root "$trabajo/pantalla.png"
    convert "$trabajo/pantalla.png" -crop "159x19+$((X + 161))+$((Y + 9))" +repage \
        "$trabajo/contador.png"
    (($(pixeles '#FFFF00') > 0))
}
esperar 10 contador_escrito || fallo "el arranque no escribió el contador"
(($(pixeles '#800000') > 1000)) || fallo "el contador no es granate"
kill -0 "$consulta" 2>/dev/null || fallo "el programa terminó solo: $(cat "$trabajo/programa.log")"
echo "El programa instalado desde $(basename "$deb") arrancó con datos de demostración"
