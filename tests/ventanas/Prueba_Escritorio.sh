#!/usr/bin/env bash
# El programa real en un servidor X virtual con un gestor de ventanas, manejado desde fuera con
# xdotool y comprobado con xprop, xwininfo y capturas, que quedan en la carpeta de capturas:
# tamaños exteriores y centrado con el marco que publica el gestor desde que la ventana aparece,
# la ventana "Acerca de" con título y sin menú ni botones, la caja de incremento que no se
# corrige al abrir otra ventana, sus flechas, y la caja de búsqueda sin foco tras un arranque
# fallido.
# Uso: Prueba_Escritorio.sh CONSULTACEDULAS GENERAR_DATOS CARPETA_CAPTURAS GESTOR
# (GESTOR: openbox, metacity o metacity-sin-composicion, como en Arrancar_Gestor)
set -euo pipefail
# shellcheck source=SCRIPTDIR/../comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Pantalla_Virtual.sh"

programa=$1
generador=$2
capturas=$3
nombre_gestor=$4
ancho_pantalla=1024
alto_pantalla=768

Abrir_Trabajo
Arrancar_Pantalla "${ancho_pantalla}x$alto_pantalla"
Arrancar_Gestor "$nombre_gestor"
mkdir -p "$capturas"

contador=159x19+161+9 # el interior de StaticText8
busqueda=77x17+10+10  # el interior de Edit3

# Captura y recorta una Zona de la principal en Nombre.png.
Capturar_Zona() {
    Capturar "$1-entera"
    Recortar "$1-entera" "$2" "$1"
}
# Cierto cuando la Zona ya no es como Nombre.png; la nueva queda en Nombre-nueva.png.
Zona_Cambiada() {
    Capturar_Zona "$1-nueva" "$2"
    (($(Diferencia "$1" "$1-nueva") > 0))
}
# Cierto cuando la Zona es como Nombre.png.
Zona_Igual() {
    Capturar_Zona "$1-ahora" "$2"
    (($(Diferencia "$1" "$1-ahora") == 0))
}
# Cierto cuando la Zona queda igual durante más de medio segundo (lo que tarda en parpadear un
# cursor) y, si se da Distinta, no es como Distinta.png; queda en Nombre.png.
Zona_Quieta() {
    Capturar_Zona "$1" "$2"
    sleep 0.6
    Capturar_Zona "$1-otra" "$2"
    (($(Diferencia "$1" "$1-otra") == 0)) && { [[ -z ${3:-} ]] || (($(Diferencia "$1" "$3") > 0)); }
}
# Clic en un punto del cliente de la principal.
Clic() { xdotool mousemove --window "$ventana" "$1" "$2" click 1; }
# El marco de la Ventana mide ANCHO x ALTO y está centrado desde que aparece: se espera solo a
# que el gestor lo publique, y entonces ha de estar ya bien.
Marco_Exacto() {
    Esperar "$espera" Medir_Marco "$1" || Fallo "$4: el gestor no publicó su marco"
    Marco_Centrado "$1" "$2" "$3" "$ancho_pantalla" "$alto_pantalla" ||
        Fallo "$4: marco de ${MARCO_ANCHO}x${MARCO_ALTO}+${MARCO_X}+${MARCO_Y} al aparecer"
}
Ventana_Activa() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
Sin_Ventana() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
espera=20 # segundos, como mucho, para lo que depende del gestor y de la carga de la máquina
# Espera a que la Ventana (de título Patron) esté activa, la deja en la captura Nombre, la
# cierra con la Tecla y espera a que la principal vuelva a ser la activa.
Capturar_Y_Cerrar() {
    local ventana_abierta=$1 patron=$2 nombre=$3 tecla=$4
    Esperar "$espera" Ventana_Activa "$ventana_abierta" || Fallo "$patron no se activó"
    Capturar "$nombre"
    cp "$trabajo/$nombre.png" "$capturas/escritorio_${nombre_gestor}_$nombre.png"
    xdotool key "$tecla"
    Esperar "$espera" Sin_Ventana "$patron" || Fallo "$tecla no cerró $patron"
    Esperar "$espera" Ventana_Activa "$ventana" || Fallo "la principal no volvió a activarse"
}

# Los botones de la columna: centrados a 22 píxeles del borde derecho del cliente.
columna_x() { echo $((WIDTH - 22)); }
avanzar_ficha=245
avanzar_pagina=303
retroceder_ficha=187
cerrar_programa=419
# Con la página del inicio en inicio-contador.png: avanza una cédula, espera a verlo y
# retrocede una; cierto si se vuelve al inicio (el paso que se usó antes, de haberlo, era 0).
Vuelve_Al_Inicio_Con_Una_Cedula() {
    Clic "$(columna_x)" "$avanzar_ficha"
    Esperar "$espera" Zona_Cambiada inicio-contador "$contador" || Fallo "la página no avanzó"
    Clic "$(columna_x)" "$retroceder_ficha"
    Esperar "$espera" Zona_Igual inicio-contador "$contador"
}

# ---- Arranque fallido (Todo.dat sin permiso de lectura): la búsqueda no recibe el foco
Preparar_Carpeta "$trabajo/ilegible" "$programa" "$generador" --fichas 1000 --lineas 30
chmod 000 "$trabajo/ilegible/Todo.dat"
chmod 755 "$trabajo"
# Root lee cualquier archivo: el programa corre entonces como nobody.
usuario=()
if (($(id -u) == 0)); then
    usuario=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
Arrancar_Programa "${usuario[@]}" "$trabajo/ilegible/ConsultaCedulas"
Esperar_Principal "$espera" || Fallo "no apareció la ventana principal con Todo.dat ilegible"
Marco_Exacto "$ventana" 660 492 "la principal"
Medir_Cliente "$ventana"
cuadro=$(Esperar_Ventana "$espera" '^Consultacedulas$') || Fallo "no apareció el cuadro de error"
Capturar_Y_Cerrar "$cuadro" '^Consultacedulas$' error Return
# Lo tecleado va adonde está el foco; un clic en la rejilla se lo quita a la búsqueda (y con él
# su cursor). Luego un clic en la búsqueda y un 5: la caja ha de quedar con el 5 solo.
xdotool type --delay 20 123
Clic 100 300
Esperar "$espera" Zona_Quieta fallido-tecleado "$busqueda" ||
    Fallo "la búsqueda no se quedó quieta"
Clic 40 18
xdotool type --delay 20 5
Clic 100 300
Esperar "$espera" Zona_Quieta fallido-cinco "$busqueda" fallido-tecleado ||
    Fallo "el 5 no llegó a la búsqueda"
Clic "$(columna_x)" "$cerrar_programa"
Esperar_Fin "$espera" || Fallo "el programa no terminó al cerrar"

# ---- El arranque correcto: la principal mide 660 × 492 por fuera y está centrada
Preparar_Carpeta "$trabajo/programa" "$programa" "$generador" --fichas 100000 --lineas 300
Arrancar_Programa "$trabajo/programa/ConsultaCedulas"
Esperar_Principal "$espera" || Fallo "no apareció la ventana principal"
Marco_Exacto "$ventana" 660 492 "la principal"
Medir_Cliente "$ventana"
Esperar "$espera" Contador_Escrito inicio "$contador" || Fallo "el arranque no escribió el contador"
cp "$trabajo/inicio.png" "$capturas/escritorio_${nombre_gestor}_inicio.png"

# Aquí la búsqueda tiene el foco: el 5 va a ella, y queda como la del arranque fallido.
xdotool type --delay 20 5
Clic 100 300
Esperar "$espera" Zona_Quieta correcto-cinco "$busqueda" fallido-tecleado ||
    Fallo "lo tecleado no fue a la búsqueda"
(($(Diferencia correcto-cinco fallido-cinco) == 0)) ||
    Fallo "tras el arranque fallido lo tecleado fue a la búsqueda"

# ---- La caja de incremento con 0 no se corrige al abrir "Acerca de" (ni al cerrarla)
Clic 510 19
xdotool key ctrl+a
xdotool type --delay 20 0
Clic 600 20
acerca=$(Esperar_Ventana "$espera" 'Acerca de') || Fallo "no apareció la ventana Acerca de"
Marco_Exacto "$acerca" 576 344 "Acerca de"
# Con barra de título, sin menú ni botones. Pistas de Motif: funciones y decoraciones; mover y
# redimensionar; título, asa de redimensionar y borde. Un gestor que respeta las funciones no
# ofrece cerrar, minimizar ni maximizar.
((MARCO_ARRIBA >= 10)) || Fallo "Acerca de con barra de título de $MARCO_ARRIBA píxeles"
pistas=$(xprop -id "$acerca" _MOTIF_WM_HINTS)
[[ $pistas == *"= 0x3, 0x6, 0xe, 0x0, 0x0" ]] || Fallo "pistas de Motif: $pistas"
acciones=$(xprop -id "$acerca" _NET_WM_ALLOWED_ACTIONS)
[[ $acciones == *_NET_WM_ACTION_MOVE* && $acciones == *_NET_WM_ACTION_RESIZE* ]] ||
    Fallo "Acerca de no se puede mover y redimensionar: $acciones"
if ((respeta_funciones)) && [[ $acciones =~ _NET_WM_ACTION_(CLOSE|MINIMIZE|MAXIMIZE) ]]; then
    Fallo "Acerca de ofrece ${BASH_REMATCH[0]}: $acciones"
fi
Capturar_Y_Cerrar "$acerca" 'Acerca de' acerca Escape
# Con el paso 0, avanzar una página deja la misma página.
Clic "$(columna_x)" "$avanzar_pagina"
Vuelve_Al_Inicio_Con_Una_Cedula || Fallo "la caja se corrigió al abrir Acerca de"

# La flecha de subir desde 0 da 1: avanzar una página y retroceder una cédula vuelve al inicio.
Clic 544 13
Clic "$(columna_x)" "$avanzar_pagina"
Esperar "$espera" Zona_Cambiada inicio-contador "$contador" ||
    Fallo "con el paso 1 la página no cambió"
Clic "$(columna_x)" "$retroceder_ficha"
Esperar "$espera" Zona_Igual inicio-contador "$contador" || Fallo "la flecha no dejó el paso en 1"

# "Cerrar" también cierra Acerca de.
Clic 600 20
acerca=$(Esperar_Ventana "$espera" 'Acerca de') || Fallo "no volvió a aparecer Acerca de"
Esperar "$espera" Ventana_Activa "$acerca" || Fallo "Acerca de no se activó"
# "Cerrar" está al pie de la columna de la imagen, a 10 píxeles del borde de abajo del cliente,
# que es más bajo cuanto más alto es el marco.
Medir_Cliente "$acerca"
xdotool mousemove --window "$acerca" 100 $((HEIGHT - 38)) click 1
Medir_Cliente "$ventana"
Esperar "$espera" Sin_Ventana 'Acerca de' || Fallo "Cerrar no cerró Acerca de"

Clic "$(columna_x)" "$cerrar_programa"
Esperar_Fin "$espera" || Fallo "el programa no terminó al cerrar"
((estado == 0)) || Fallo "el programa terminó con estado $estado: $(cat "$trabajo/programa.log")"
echo "Capturas en $capturas: escritorio_${nombre_gestor}_{inicio,acerca,error}.png"
