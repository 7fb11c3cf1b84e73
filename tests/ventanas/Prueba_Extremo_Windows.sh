#!/usr/bin/env bash
# Prueba de extremo a extremo del programa de Windows con Wine, en un servidor X virtual sin
# gestor de ventanas: datos generados por generar_datos.exe junto a una copia de
# ConsultaCedulas.exe; la primera página, una búsqueda, un avance de página y el cierre, con
# clics y teclas de xdotool, comprobados en capturas. La ventana tras la búsqueda queda en la
# carpeta de capturas como windows_busqueda.png, para mirarla. Después, una carpeta llamada
# "-reverse" es solo una carpeta.
# Uso: Prueba_Extremo_Windows.sh CONSULTACEDULAS.exe GENERAR_DATOS.exe LOCALES CARPETA_CAPTURAS
set -euo pipefail
# shellcheck source=SCRIPTDIR/../comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Pantalla_Virtual.sh"
# shellcheck source=SCRIPTDIR/../comun/Wine_Pruebas.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Wine_Pruebas.sh"

programa=$1
generador=$2
locales=$3
capturas=$4

Abrir_Trabajo
Arrancar_Pantalla 1024x768
Abrir_Wine "$locales"
mkdir "$trabajo/programa"
cp "$programa" "$trabajo/programa/ConsultaCedulas.exe"
Wine "$generador" --fichas 300000 --lineas 3000 "$(Ruta_Windows "$trabajo/programa")" >/dev/null ||
    Fallo "generar_datos.exe no creó los datos"
Arrancar_Programa_Windows "$trabajo/programa/ConsultaCedulas.exe"

Esperar_Principal 30 || Fallo "no apareció la ventana principal: $(cat "$trabajo/programa.log")"
# Sin gestor de ventanas, Wine no pone barra de título: la ventana de X es el área de cliente
# y quizá los bordes. Los botones de la columna se buscan desde el borde derecho.
((WIDTH >= 652 && HEIGHT >= 464)) || Fallo "ventana de ${WIDTH}x${HEIGHT}, menor que 652x464"
columna=$((WIDTH - 22))

contador=159x19+161+9 # el interior de StaticText8
rejilla=600x411+6+47  # AdvStringGrid1

# --- Arranque: la primera página y el contador
Esperar 20 Contador_Escrito inicio "$contador" || Fallo "el arranque no escribió el contador"
(($(Contar_Pixeles inicio-contador '#800000') > 1000)) || Fallo "el contador no es granate"
Recortar inicio "$rejilla" inicio-rejilla
mkdir -p "$capturas"

# Espera a que la Zona de la rejilla deje de ser la de la captura Antes; deja Nombre.png.
Rejilla_Cambiada() {
    Capturar "$2"
    Recortar "$2" "$rejilla" "$2-rejilla"
    Recortar "$2" "$contador" "$2-contador"
    (($(Diferencia "$1-rejilla" "$2-rejilla") > 0))
}

# --- Búsqueda: un número en Edit3 (8, 8, 81 × 21) y clic en "Buscar" (fcShapeBtn5, 96, 8)
xdotool windowfocus --sync "$ventana"
xdotool mousemove --window "$ventana" 48 18 click 1
xdotool type --delay 20 "1500000"
xdotool mousemove --window "$ventana" 124 20 click 1
Esperar 10 Rejilla_Cambiada inicio busqueda || Fallo "la página no cambió tras buscar"
(($(Diferencia inicio-contador busqueda-contador) > 0)) || Fallo "el contador no cambió al buscar"
Recortar busqueda "${WIDTH}x${HEIGHT}+0+0" busqueda-ventana
cp "$trabajo/busqueda-ventana.png" "$capturas/windows_busqueda.png"

# --- "Avanzar una Página" (fcButtonGroup2fcShapeBtn5, a 303 de altura)
xdotool mousemove --window "$ventana" "$columna" 303 click 1
Esperar 10 Rejilla_Cambiada busqueda avance || Fallo "la página no cambió al avanzar"
(($(Diferencia busqueda-contador avance-contador) > 0)) || Fallo "el contador no cambió al avanzar"

# --- "Cerrar esta Aplicación" (fcButtonGroup2fcShapeBtn7, a 419 de altura) acaba el programa
xdotool mousemove --window "$ventana" "$columna" 419 click 1
Esperar_Fin 20 || Fallo "el programa no terminó al cerrar"
((estado == 0)) || Fallo "el programa terminó con estado $estado: $(cat "$trabajo/programa.log")"

# --- Qt no ve los argumentos: con los mismos datos en una carpeta llamada "-reverse", tras "--",
# la primera página sale igual, píxel a píxel, no en espejo.
mkdir "$trabajo/-reverse"
cp "$trabajo/programa/Todo.dat" "$trabajo/programa/Ubica.txt" "$trabajo/-reverse/"
# Como la escribe el usuario: relativa a la carpeta actual, para que Qt pudiera tomarla por suya.
cd "$trabajo"
Arrancar_Programa_Windows "$trabajo/programa/ConsultaCedulas.exe" -- -reverse
Esperar_Principal 30 || Fallo "-reverse: no apareció la ventana: $(cat "$trabajo/programa.log")"
Esperar 20 Contador_Escrito opcion "$contador" || Fallo "-reverse: el contador no está escrito"
Recortar opcion "$rejilla" opcion-rejilla
diferentes=$(Diferencia inicio-rejilla opcion-rejilla)
((diferentes == 0)) || Fallo "-reverse: $diferentes píxeles de la rejilla distintos"
echo "Captura de la búsqueda en $capturas/windows_busqueda.png"
