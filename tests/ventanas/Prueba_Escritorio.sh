#!/usr/bin/env bash
# El programa real en un servidor X virtual con un gestor de ventanas (openbox), manejado desde
# fuera con xdotool y comprobado con xprop, xwininfo y capturas, que quedan en la carpeta de
# capturas: tamaños exteriores y centrado con el marco del gestor, la ventana "Acerca de" sin
# botones en el marco, la caja de incremento que no se corrige al abrir otra ventana, sus
# flechas, y la caja de búsqueda sin foco tras un arranque fallido.
# Uso: Prueba_Escritorio.sh CONSULTACEDULAS GENERAR_DATOS CARPETA_CAPTURAS
set -euo pipefail
# shellcheck source=SCRIPTDIR/../comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Pantalla_Virtual.sh"

programa=$1
generador=$2
capturas=$3
ancho_pantalla=1024
alto_pantalla=768

Abrir_Trabajo
Arrancar_Pantalla "${ancho_pantalla}x$alto_pantalla"
Arrancar_Gestor
mkdir -p "$capturas"

contador=159x19+161+9 # el interior de StaticText8
busqueda=77x17+10+10  # el interior de Edit3
caja=50x18+484+10     # el texto de SpinEdit1

diferencia() { compare -metric AE "$trabajo/$1.png" "$trabajo/$2.png" null: 2>&1 || true; }
# Captura y recorta una Zona de la principal en Nombre.png.
Capturar_Zona() {
    Capturar "$1-entera"
    Recortar "$1-entera" "$2" "$1"
}
# Cierto cuando la Zona ya no es como Nombre.png; la nueva queda en Nombre-nueva.png.
Zona_Cambiada() {
    Capturar_Zona "$1-nueva" "$2"
    (($(diferencia "$1" "$1-nueva") > 0))
}
# Clic en un punto del cliente de la principal.
Clic() { xdotool mousemove --window "$ventana" "$1" "$2" click 1; }
Ventana_Activa() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
Sin_Ventana() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# Espera a que la Ventana (de título Patron) esté activa, la deja en la captura Nombre, la
# cierra con la Tecla y espera a que la principal vuelva a ser la activa.
Capturar_Y_Cerrar() {
    local ventana_abierta=$1 patron=$2 nombre=$3 tecla=$4
    Esperar 5 Ventana_Activa "$ventana_abierta" || Fallo "$patron no se activó"
    Capturar "$nombre"
    cp "$trabajo/$nombre.png" "$capturas/escritorio_$nombre.png"
    xdotool key "$tecla"
    Esperar 5 Sin_Ventana "$patron" || Fallo "$tecla no cerró $patron"
    Esperar 5 Ventana_Activa "$ventana" || Fallo "la principal no volvió a activarse"
}

# Los botones de la columna: centrados a 22 píxeles del borde derecho del cliente.
columna_x() { echo $((WIDTH - 22)); }
avanzar_pagina=303
retroceder_ficha=187
cerrar_programa=419

# ---- El arranque correcto: la principal mide 660 × 492 por fuera y está centrada
Preparar_Carpeta "$trabajo/programa" "$programa" "$generador" --fichas 100000 --lineas 300
Arrancar_Programa "$trabajo/programa/ConsultaCedulas"
Esperar_Principal 10 || Fallo "no apareció la ventana principal"
Esperar 10 Marco_Centrado "$ventana" 660 492 "$ancho_pantalla" "$alto_pantalla" ||
    Fallo "marco de la principal ${MARCO_ANCHO:-?}x${MARCO_ALTO:-?}+${MARCO_X:-?}+${MARCO_Y:-?}"
Medir_Cliente "$ventana"
Esperar 10 Contador_Escrito inicio "$contador" || Fallo "el arranque no escribió el contador"
cp "$trabajo/inicio.png" "$capturas/escritorio_inicio.png"

# Lo tecleado va a la caja de búsqueda; un clic en la rejilla le quita el foco (y el cursor).
Capturar_Zona busqueda-vacia "$busqueda"
xdotool type --delay 20 5
Clic 100 300
Esperar 5 Zona_Cambiada busqueda-vacia "$busqueda" || Fallo "lo tecleado no fue a la búsqueda"
cp "$trabajo/busqueda-vacia-nueva.png" "$trabajo/busqueda-cinco.png"

# ---- La caja de incremento con 0 no se corrige al abrir "Acerca de" (ni al cerrarla)
Clic 510 19
xdotool key ctrl+a
xdotool type --delay 20 0
Capturar_Zona caja-cero "$caja"
Capturar_Zona pagina-inicial "$contador"
Clic 600 20
acerca=$(Esperar_Ventana 10 'Acerca de') || Fallo "no apareció la ventana Acerca de"
Esperar 10 Marco_Centrado "$acerca" 576 344 "$ancho_pantalla" "$alto_pantalla" ||
    Fallo "marco de Acerca de ${MARCO_ANCHO:-?}x${MARCO_ALTO:-?}+${MARCO_X:-?}+${MARCO_Y:-?}"
# Sin barra de título: el marco no lleva menú ni botones. Pistas de Motif: funciones y
# decoraciones; mover y redimensionar; solo el borde.
((MARCO_ARRIBA <= 2)) || Fallo "Acerca de con barra de título de $MARCO_ARRIBA píxeles"
pistas=$(xprop -id "$acerca" _MOTIF_WM_HINTS)
[[ $pistas == *"= 0x3, 0x6, 0x2, 0x0, 0x0" ]] || Fallo "pistas de Motif: $pistas"
Capturar_Y_Cerrar "$acerca" 'Acerca de' acerca Escape
Capturar_Zona caja-tras-acerca "$caja"
(($(diferencia caja-cero caja-tras-acerca) == 0)) || Fallo "la caja cambió al abrir Acerca de"

# Con el paso 0, avanzar una página redibuja la misma página.
Clic "$(columna_x)" "$avanzar_pagina"
Capturar_Zona pagina-con-cero "$contador"
(($(diferencia pagina-inicial pagina-con-cero) == 0)) || Fallo "con el paso 0 la página cambió"

# La flecha de subir desde 0 da 1: avanzar una página y retroceder una cédula vuelve al inicio.
Clic 544 13
Clic "$(columna_x)" "$avanzar_pagina"
Esperar 5 Zona_Cambiada pagina-inicial "$contador" || Fallo "con el paso 1 la página no cambió"
Clic "$(columna_x)" "$retroceder_ficha"
Pagina_Inicial() {
    Capturar_Zona pagina-vuelta "$contador"
    (($(diferencia pagina-inicial pagina-vuelta) == 0))
}
Esperar 5 Pagina_Inicial || Fallo "la flecha no dejó el paso en 1"

# "Cerrar" también cierra Acerca de.
Clic 600 20
acerca=$(Esperar_Ventana 10 'Acerca de') || Fallo "no volvió a aparecer Acerca de"
Esperar 5 Ventana_Activa "$acerca" || Fallo "Acerca de no se activó"
xdotool mousemove --window "$acerca" 100 300 click 1
Esperar 5 Sin_Ventana 'Acerca de' || Fallo "Cerrar no cerró Acerca de"

Clic "$(columna_x)" "$cerrar_programa"
Esperar_Fin 10 || Fallo "el programa no terminó al cerrar"
((estado == 0)) || Fallo "el programa terminó con estado $estado: $(cat "$trabajo/programa.log")"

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
Esperar_Principal 10 || Fallo "no apareció la ventana principal con Todo.dat ilegible"
cuadro=$(Esperar_Ventana 10 '^Consultacedulas$') || Fallo "no apareció el cuadro de error"
Capturar_Y_Cerrar "$cuadro" '^Consultacedulas$' error Return
Medir_Cliente "$ventana"
# Lo tecleado ahora no va a la caja; después un clic en ella y un 5 la dejan como "5" sola.
xdotool type --delay 20 123
Clic 40 18
xdotool type --delay 20 5
Clic 100 300
Capturar_Zona busqueda-vacia "$busqueda"
Busqueda_Como_Cinco() {
    Capturar_Zona busqueda-ahora "$busqueda"
    (($(diferencia busqueda-cinco busqueda-ahora) == 0))
}
Esperar 5 Busqueda_Como_Cinco || Fallo "lo tecleado antes del clic fue a la búsqueda"

Clic "$(columna_x)" "$cerrar_programa"
Esperar_Fin 10 || Fallo "el programa no terminó al cerrar"
echo "Capturas en $capturas: escritorio_inicio.png, escritorio_acerca.png, escritorio_error.png"
