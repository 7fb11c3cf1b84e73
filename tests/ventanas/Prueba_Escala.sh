#!/usr/bin/env bash
# La ventana principal a escala doble (QT_SCALE_FACTOR=2) en un servidor X virtual: toda la
# disposición crece al doble y el contador sigue escrito en amarillo. La captura queda en la
# carpeta de capturas como principal_x2.png, para mirarla: letras y glifos nítidos, nada
# cortado.
# Uso: Prueba_Escala.sh CONSULTACEDULAS GENERAR_DATOS CARPETA_CAPTURAS
set -euo pipefail

programa=$1
generador=$2
capturas=$3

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

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$trabajo/pantalla" \
    >"$trabajo/xvfb.log" 2>&1 &
xvfb=$!
esperar 10 test -s "$trabajo/pantalla" || fallo "Xvfb no arrancó: $(cat "$trabajo/xvfb.log")"
DISPLAY=":$(head -n1 "$trabajo/pantalla")"
export DISPLAY

mkdir "$trabajo/programa"
cp "$programa" "$trabajo/programa/ConsultaCedulas"
"$generador" --fichas 100000 --lineas 1000 "$trabajo/programa" >/dev/null
QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb "$trabajo/programa/ConsultaCedulas" \
    >"$trabajo/programa.log" 2>&1 &
consulta=$!

ventana=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vuvudor del referendo') ||
    fallo "no apareció la ventana principal"
ventana=${ventana%%$'\n'*}
eval "$(xdotool getwindowgeometry --shell "$ventana")"
[[ $WIDTH == 1304 && $HEIGHT == 928 ]] || fallo "ventana de ${WIDTH}x${HEIGHT}, no 1304x928"

# Píxeles de un color exacto en el recorte del contador.
pixeles() { convert "$trabajo/contador.png" txt:- | grep -ci "$1" || true; }

# El interior de StaticText8 (159 × 19 en 161, 9), al doble.
contador=318x38+$((X + 322))+$((Y + 18))
contador_escrito() {
    import -window root "$trabajo/pantalla.png"
    convert "$trabajo/pantalla.png" -crop "$contador" +repage "$trabajo/contador.png"
    (($(pixeles '#FFFF00') > 0))
}
esperar 10 contador_escrito || fallo "el contador no muestra texto amarillo"
granate=$(pixeles '#800000')
((granate > 4 * 1000)) || fallo "el fondo granate no creció al doble: $granate píxeles"

mkdir -p "$capturas"
convert "$trabajo/pantalla.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
    "$capturas/principal_x2.png"
echo "Captura en $capturas/principal_x2.png"
