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
# shellcheck source=SCRIPTDIR/../comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Pantalla_Virtual.sh"

programa=$1
generador=$2
read -r -a envoltorio <<<"${ENVOLTORIO:-}"

# Lo que muestra la ventana "Acerca de" en sus enlaces.
web=https://consultacedulas.example.org
correo=mailto:consultacedulas@example.org

# El programa corre en su propio grupo de procesos (con strace, si lo hay): al salir se acaba
# entero.
Abrir_Trabajo
registro_fallo=$trabajo/programa.log
Arrancar_Pantalla 1024x768

# El xdg-open falso solo usa órdenes internas: nada que anote strace aparte de él mismo.
mkdir "$trabajo/escritorio"
cat >"$trabajo/escritorio/xdg-open" <<FIN
#!/bin/sh
printf '%s\n' "\$0" "\$@" -- >>"$trabajo/pedidas"
FIN
chmod +x "$trabajo/escritorio/xdg-open"

# La "ñ" de "año" va en Latin-1: un nombre que no es UTF-8.
carpeta="$trabajo/datos con blancos, ñandú, "$'a\xf1o'" <b>x<i>y & 'c' \"d\""
Preparar_Carpeta "$carpeta" "$programa" "$generador" --fichas 200000 --lineas 300
if ((${#envoltorio[@]} == 0)); then
    envoltorio=(strace -ff -qq -s 4096 -e trace=execve -e signal=none -o "$trabajo/ejecucion")
    mirar_ejecuciones=1
fi
# Sin bus de sesión: el que busca la plataforma xcb no hace falta y lanzaría sus propios
# procesos.
PATH="$trabajo/escritorio:$PATH" DBUS_SESSION_BUS_ADDRESS=disabled: \
    Arrancar_Programa setsid "${envoltorio[@]}" "$carpeta/ConsultaCedulas"

Esperar_Principal 60 || Fallo "no apareció la ventana principal"
Esperar 60 Contador_Escrito pantalla 159x19+161+9 ||
    Fallo "el arranque no escribió el contador en la carpeta $carpeta"
Capturar pantalla
Recortar pantalla 600x411+6+47 rejilla_inicio

# "Avanzar una Página" (fcButtonGroup2fcShapeBtn5) cambia la rejilla.
xdotool mousemove --window "$ventana" 630 303 click 1
pagina_cambiada() {
    Capturar pantalla
    Recortar pantalla 600x411+6+47 rejilla_avance
    ! cmp -s <(convert "$trabajo/rejilla_inicio.png" rgb:-) \
        <(convert "$trabajo/rejilla_avance.png" rgb:-)
}
Esperar 30 pagina_cambiada || Fallo "la página no cambió tras 'Avanzar una Página'"

# "Acerca..." (fcShapeBtn4) y, en la ventana "Acerca de", los enlaces web y de correo.
xdotool mousemove --window "$ventana" 600 20 click 1
acerca=$(Esperar_Ventana 30 '^Rorividod Zevezivedi 2003') ||
    Fallo "no apareció la ventana 'Acerca de'"
xdotool mousemove --window "$acerca" 417 232 click 1
Esperar 30 grep -qxF -- "$web" "$trabajo/pedidas" 2>/dev/null ||
    Fallo "el enlace web no llegó al escritorio"
xdotool mousemove --window "$acerca" 417 212 click 1
Esperar 30 grep -qxF -- "$correo" "$trabajo/pedidas" ||
    Fallo "el enlace de correo no llegó al escritorio"
esperado=$(printf '%s\n' "$trabajo/escritorio/xdg-open" "$web" -- \
    "$trabajo/escritorio/xdg-open" "$correo" --)
[[ $(cat "$trabajo/pedidas") == "$esperado" ]] ||
    Fallo "el escritorio recibió otra cosa: $(cat "$trabajo/pedidas")"

# "Cerrar" vuelve a la principal; la puerta (fcButtonGroup2fcShapeBtn7) acaba el programa.
xdotool mousemove --window "$acerca" 100 276 click 1
Esperar 30 bash -c "! xdotool search --onlyvisible --name '^Rorividod' >/dev/null" ||
    Fallo "'Cerrar' no cerró la ventana 'Acerca de'"
xdotool mousemove --window "$ventana" 630 419 click 1
Esperar_Fin 60 || Fallo "el programa no terminó al cerrar"
((estado == 0)) || Fallo "el programa terminó con estado $estado"

# Lo único que el programa ejecutó (strace deja un archivo por proceso) fue el xdg-open falso,
# con la dirección por único argumento.
if [[ -n ${mirar_ejecuciones:-} ]]; then
    ejecutados=$(cat "$trabajo"/ejecucion.* | grep ' = 0$' | grep -v '/ConsultaCedulas", \[' |
        sed 's/^execve(\(.*\), 0x.*$/\1/' | sort)
    xdg="$trabajo/escritorio/xdg-open"
    esperado=$(printf '"%s", ["%s", "%s"]\n' "$xdg" "$xdg" "$web" "$xdg" "$xdg" "$correo" | sort)
    [[ $ejecutados == "$esperado" ]] || Fallo "el programa ejecutó: $ejecutados"
fi
# Sin Todo.dat: el aviso lleva el título de la aplicación, y al aceptarlo el programa acaba.
rm "$carpeta/Todo.dat"
if [[ -n ${mirar_ejecuciones:-} ]]; then
    envoltorio=()
fi
DBUS_SESSION_BUS_ADDRESS=disabled: \
    Arrancar_Programa setsid "${envoltorio[@]}" "$carpeta/ConsultaCedulas"
aviso=$(Esperar_Ventana 60 '^Consultacedulas$') ||
    Fallo "no apareció el aviso de Todo.dat que falta con el título de la aplicación"
xdotool windowfocus --sync "$aviso" key Return
Esperar_Fin 60 || Fallo "el programa no terminó tras el aviso"
((estado == 0)) || Fallo "el programa terminó con estado $estado tras el aviso"
echo "Enlaces pedidos al escritorio sin intérprete de órdenes: $web, $correo"
