#!/usr/bin/env bash
# Prueba de extremo a extremo del programa real en un servidor X virtual sin gestor de ventanas,
# desde una carpeta con blancos, acentos (uno que no es UTF-8) y marcas: arranca, avanza una
# página, abre "Acerca de", pulsa los dos enlaces y se cierra; después, sin Todo.dat, muestra su
# aviso con el título de la aplicación y acaba. Un xdg-open falso, el primero del PATH, anota lo
# que le piden: cada enlace ha de llegarle como único argumento, tal cual, y (bajo strace) sin
# que se ejecute nada más, ni un intérprete de órdenes.
# Uso: Prueba_Literal_Extremo.sh CONSULTACEDULAS GENERAR_DATOS
# Con ENVOLTORIO (una orden y sus opciones separadas por blancos, p. ej. valgrind) el programa
# corre dentro de ella en lugar de strace, y las ejecuciones no se miran.
set -euo pipefail

programa=$1
generador=$2
read -r -a envoltorio <<<"${ENVOLTORIO:-}"

# Lo que muestra la ventana "Acerca de" en sus enlaces.
web=https://consultacedulas.example.org
correo=mailto:consultacedulas@example.org

trabajo=$(mktemp -d)
xvfb=""
consulta=""
# El programa corre en su propio grupo de procesos (con strace, si lo hay): se acaba entero.
limpiar() {
    if [[ -n $consulta ]]; then
        kill -- "-$consulta" 2>/dev/null || true
    fi
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
    fi
    for pid in $consulta $xvfb; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$trabajo"
}
trap limpiar EXIT

fallo() {
    echo "FALLO: $*" >&2
    [[ -f $trabajo/programa.log ]] && cat "$trabajo/programa.log" >&2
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

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$trabajo/pantalla" \
    >"$trabajo/xvfb.log" 2>&1 &
xvfb=$!
esperar 10 test -s "$trabajo/pantalla" || fallo "Xvfb no arrancó: $(cat "$trabajo/xvfb.log")"
export DISPLAY=":$(head -n1 "$trabajo/pantalla")"

# El xdg-open falso solo usa órdenes internas: nada que anote strace aparte de él mismo.
mkdir "$trabajo/escritorio"
cat >"$trabajo/escritorio/xdg-open" <<FIN
#!/bin/sh
printf '%s\n' "\$0" "\$@" -- >>"$trabajo/pedidas"
FIN
chmod +x "$trabajo/escritorio/xdg-open"

# La "ñ" de "año" va en Latin-1: un nombre que no es UTF-8.
carpeta="$trabajo/datos con blancos, ñandú, "$'a\xf1o'" <b>x<i>y & 'c' \"d\""
mkdir "$carpeta"
cp "$programa" "$carpeta/ConsultaCedulas"
"$generador" --fichas 200000 --lineas 300 "$carpeta" >/dev/null
if ((${#envoltorio[@]} == 0)); then
    envoltorio=(strace -ff -qq -s 4096 -e trace=execve -e signal=none -o "$trabajo/ejecucion")
    mirar_ejecuciones=1
fi
# Sin bus de sesión: el que busca la plataforma xcb no hace falta y lanzaría sus propios
# procesos.
PATH="$trabajo/escritorio:$PATH" DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb \
    setsid "${envoltorio[@]}" "$carpeta/ConsultaCedulas" >"$trabajo/programa.log" 2>&1 &
consulta=$!

ventana=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vuvudor del referendo') ||
    fallo "no apareció la ventana principal"
ventana=${ventana%%$'\n'*}
eval "$(xdotool getwindowgeometry --shell "$ventana")"

# Una zona de la ventana, ANCHOxALTO desde X+Y, en una captura nueva.
zona() {
    import -window root "$trabajo/pantalla.png"
    convert "$trabajo/pantalla.png" -crop "$2+$((X + ${3%%+*}))+$((Y + ${3#*+}))" +repage \
        "$trabajo/$1.png"
}
amarillo() { convert "$trabajo/$1.png" txt:- | grep -ci '#FFFF00' || true; }
contador_escrito() {
    zona contador 159x19 161+9
    (($(amarillo contador) > 0))
}
esperar 60 contador_escrito || fallo "el arranque no escribió el contador en la carpeta $carpeta"
zona rejilla_inicio 600x411 6+47

# "Avanzar una Página" (fcButtonGroup2fcShapeBtn5) cambia la rejilla.
xdotool mousemove --window "$ventana" 630 303 click 1
pagina_cambiada() {
    zona rejilla_avance 600x411 6+47
    ! cmp -s <(convert "$trabajo/rejilla_inicio.png" rgb:-) \
        <(convert "$trabajo/rejilla_avance.png" rgb:-)
}
esperar 30 pagina_cambiada || fallo "la página no cambió tras 'Avanzar una Página'"

# "Acerca..." (fcShapeBtn4) y, en la ventana "Acerca de", los enlaces web y de correo.
xdotool mousemove --window "$ventana" 600 20 click 1
acerca=$(timeout 30 xdotool search --sync --onlyvisible --name '^Rorividod Zevezivedi 2003') ||
    fallo "no apareció la ventana 'Acerca de'"
acerca=${acerca%%$'\n'*}
xdotool mousemove --window "$acerca" 417 232 click 1
esperar 30 grep -qxF -- "$web" "$trabajo/pedidas" 2>/dev/null ||
    fallo "el enlace web no llegó al escritorio"
xdotool mousemove --window "$acerca" 417 212 click 1
esperar 30 grep -qxF -- "$correo" "$trabajo/pedidas" ||
    fallo "el enlace de correo no llegó al escritorio"
esperado=$(printf '%s\n' "$trabajo/escritorio/xdg-open" "$web" -- \
    "$trabajo/escritorio/xdg-open" "$correo" --)
[[ $(cat "$trabajo/pedidas") == "$esperado" ]] ||
    fallo "el escritorio recibió otra cosa: $(cat "$trabajo/pedidas")"

# "Cerrar" vuelve a la principal; la puerta (fcButtonGroup2fcShapeBtn7) acaba el programa.
xdotool mousemove --window "$acerca" 100 276 click 1
esperar 30 bash -c "! xdotool search --onlyvisible --name '^Rorividod' >/dev/null" ||
    fallo "'Cerrar' no cerró la ventana 'Acerca de'"
xdotool mousemove --window "$ventana" 630 419 click 1
esperar 60 bash -c "! kill -0 $consulta 2>/dev/null" || fallo "el programa no terminó al cerrar"
estado=0
wait "$consulta" || estado=$?
consulta=""
((estado == 0)) || fallo "el programa terminó con estado $estado"

# Lo único que el programa ejecutó (strace deja un archivo por proceso) fue el xdg-open falso,
# con la dirección por único argumento.
if [[ -n ${mirar_ejecuciones:-} ]]; then
    ejecutados=$(cat "$trabajo"/ejecucion.* | grep ' = 0$' | grep -v '/ConsultaCedulas", \[' |
        sed 's/^execve(\(.*\), 0x.*$/\1/' | sort)
    xdg="$trabajo/escritorio/xdg-open"
    esperado=$(printf '"%s", ["%s", "%s"]\n' "$xdg" "$xdg" "$web" "$xdg" "$xdg" "$correo" | sort)
    [[ $ejecutados == "$esperado" ]] || fallo "el programa ejecutó: $ejecutados"
fi
# Sin Todo.dat: el aviso lleva el título de la aplicación, y al aceptarlo el programa acaba.
rm "$carpeta/Todo.dat"
if [[ -n ${mirar_ejecuciones:-} ]]; then
    envoltorio=()
fi
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb \
    setsid "${envoltorio[@]}" "$carpeta/ConsultaCedulas" >"$trabajo/programa.log" 2>&1 &
consulta=$!
aviso=$(timeout 60 xdotool search --sync --onlyvisible --name '^Consultacedulas$') ||
    fallo "no apareció el aviso de Todo.dat que falta con el título de la aplicación"
xdotool windowfocus --sync "${aviso%%$'\n'*}" key Return
esperar 60 bash -c "! kill -0 $consulta 2>/dev/null" || fallo "el programa no terminó tras el aviso"
estado=0
wait "$consulta" || estado=$?
consulta=""
((estado == 0)) || fallo "el programa terminó con estado $estado tras el aviso"
echo "Enlaces pedidos al escritorio sin intérprete de órdenes: $web, $correo"
