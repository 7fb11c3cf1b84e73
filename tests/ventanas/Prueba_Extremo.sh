#!/usr/bin/env bash
# Prueba de extremo a extremo: el programa real, copiado junto a datos de demostración, en un
# servidor X virtual sin gestor de ventanas; se maneja con clics de xdotool en los lugares de
# los controles y se comprueba en capturas de pantalla, que quedan en la carpeta de capturas.
# Uso: Prueba_Extremo.sh CONSULTACEDULAS GENERAR_DATOS CARPETA_CAPTURAS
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

# --- Servidor X en una pantalla libre
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$trabajo/pantalla" \
    >"$trabajo/xvfb.log" 2>&1 &
xvfb=$!
esperar 10 test -s "$trabajo/pantalla" || fallo "Xvfb no arrancó: $(cat "$trabajo/xvfb.log")"
export DISPLAY=":$(head -n1 "$trabajo/pantalla")"

# --- El programa lee sus datos de la carpeta del ejecutable: una copia, no un enlace
mkdir "$trabajo/programa"
cp "$programa" "$trabajo/programa/ConsultaCedulas"
"$generador" --fichas 3000000 --lineas 3000 "$trabajo/programa" >/dev/null
QT_QPA_PLATFORM=xcb "$trabajo/programa/ConsultaCedulas" >"$trabajo/programa.log" 2>&1 &
consulta=$!

ventana=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vuvudor del referendo') ||
    fallo "no apareció la ventana principal"
ventana=${ventana%%$'\n'*}
eval "$(xdotool getwindowgeometry --shell "$ventana")"
[[ $WIDTH == 652 && $HEIGHT == 464 ]] || fallo "ventana de ${WIDTH}x${HEIGHT}, no 652x464"

captura() { import -window root "$trabajo/$1.png"; }
# Recorta de una captura una zona en coordenadas de la ventana: ANCHOxALTO+X+Y.
recorte() {
    local ancho=${2%%x*} resto=${2#*x}
    local alto=${resto%%+*} x y
    IFS=+ read -r _ x y <<<"$resto"
    convert "$trabajo/$1.png" -crop "${ancho}x${alto}+$((X + x))+$((Y + y))" +repage \
        "$trabajo/$1-$3.png"
}
# Píxeles de un color exacto en una zona recortada.
pixeles() { convert "$trabajo/$1.png" txt:- | grep -ci "$2" || true; }
diferencia() { compare -metric AE "$trabajo/$1.png" "$trabajo/$2.png" null: 2>&1 || true; }

contador=159x19+161+9    # el interior de StaticText8
rejilla=600x411+6+47     # AdvStringGrid1

# --- Arranque: sin gestor de ventanas no hay activación; corre por el plazo de espera
contador_escrito() {
    captura inicio
    recorte inicio "$contador" contador
    (($(pixeles inicio-contador '#FFFF00') > 0))
}
esperar 10 contador_escrito || fallo "el arranque no escribió el contador"
(($(pixeles inicio-contador '#800000') > 1000)) || fallo "el contador no es granate"
mkdir -p "$capturas"
cp "$trabajo/inicio.png" "$capturas/extremo_inicio.png"
recorte inicio "$rejilla" rejilla

# --- Clic en "Avanzar una Página" (fcButtonGroup2fcShapeBtn5, centro en 630, 303)
xdotool mousemove --window "$ventana" 630 303 click 1
pagina_cambiada() {
    captura avance
    recorte avance "$rejilla" rejilla
    recorte avance "$contador" contador
    (($(diferencia inicio-rejilla avance-rejilla) > 0))
}
esperar 5 pagina_cambiada || fallo "la página no cambió tras 'Avanzar una Página'"
(($(diferencia inicio-contador avance-contador) > 0)) || fallo "el contador no cambió"
cp "$trabajo/avance.png" "$capturas/extremo_avance.png"

# --- "Cerrar esta Aplicación" (fcButtonGroup2fcShapeBtn7, centro en 630, 419) acaba el programa
xdotool mousemove --window "$ventana" 630 419 click 1
esperar 10 bash -c "! kill -0 $consulta 2>/dev/null" || fallo "el programa no terminó al cerrar"
estado=0
wait "$consulta" || estado=$?
consulta=""
((estado == 0)) || fallo "el programa terminó con estado $estado: $(cat "$trabajo/programa.log")"
echo "Capturas en $capturas: extremo_inicio.png, extremo_avance.png"
