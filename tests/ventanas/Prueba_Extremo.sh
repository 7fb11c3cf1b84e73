#!/usr/bin/env bash
# Prueba de extremo a extremo: el programa real, copiado junto a datos de demostración, en un
# servidor X virtual sin gestor de ventanas; se maneja con clics y teclas de xdotool (en los
# lugares de los controles y con los atajos de la ventana) y se comprueba en capturas de
# pantalla, que quedan en la carpeta de capturas.
# Uso: Prueba_Extremo.sh CONSULTACEDULAS GENERAR_DATOS CARPETA_CAPTURAS
set -euo pipefail
# shellcheck source=SCRIPTDIR/../comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Pantalla_Virtual.sh"

programa=$1
generador=$2
capturas=$3

Abrir_Trabajo
Arrancar_Pantalla 1024x768
Preparar_Carpeta "$trabajo/programa" "$programa" "$generador" --fichas 3000000 --lineas 3000
# El cargador dinámico anota en la salida del programa cada biblioteca que carga.
Arrancar_Programa env LD_DEBUG=files "$trabajo/programa/ConsultaCedulas"

Esperar_Principal 10 || Fallo "no apareció la ventana principal"
[[ $WIDTH == 652 && $HEIGHT == 464 ]] || Fallo "ventana de ${WIDTH}x${HEIGHT}, no 652x464"

contador=159x19+161+9 # el interior de StaticText8
rejilla=600x411+6+47  # AdvStringGrid1

# --- Arranque: sin gestor de ventanas no hay activación; corre por el plazo de espera
Esperar 10 Contador_Escrito inicio "$contador" || Fallo "el arranque no escribió el contador"
(($(Contar_Pixeles inicio-contador '#800000') > 1000)) || Fallo "el contador no es granate"
mkdir -p "$capturas"
cp "$trabajo/inicio.png" "$capturas/extremo_inicio.png"
# Los dibujos del programa se leen sin los complementos de formatos de imagen de Qt: no se carga
# ninguno (ni, con el de SVG, QtSvg).
cargados=$(grep -E 'file=.*(/imageformats/|libQt6Svg)' "$trabajo/programa.log" || true)
[[ -z $cargados ]] || Fallo "cargó complementos de formatos de imagen: $cargados"
Recortar inicio "$rejilla" inicio-rejilla

# --- Clic en "Avanzar una Página" (fcButtonGroup2fcShapeBtn5, centro en 630, 303)
xdotool mousemove --window "$ventana" 630 303 click 1
pagina_cambiada() {
    Capturar avance
    Recortar avance "$rejilla" avance-rejilla
    Recortar avance "$contador" avance-contador
    (($(Diferencia inicio-rejilla avance-rejilla) > 0))
}
Esperar 5 pagina_cambiada || Fallo "la página no cambió tras 'Avanzar una Página'"
(($(Diferencia inicio-contador avance-contador) > 0)) || Fallo "el contador no cambió"
cp "$trabajo/avance.png" "$capturas/extremo_avance.png"

# --- Atajos de teclado, con el foco en la caja de búsqueda desde el arranque. Ir y volver deja
# la rejilla como en la captura de antes, píxel a píxel.
rejilla_frente_a() { # píxeles en que la rejilla de ahora difiere de la captura dada
    Capturar teclado
    Recortar teclado "$rejilla" teclado-rejilla
    Diferencia "$1" teclado-rejilla
}
rejilla_como() { (($(rejilla_frente_a "$1") == 0)); }
rejilla_distinta_de() { (($(rejilla_frente_a "$1") > 0)); }
atajo() {
    local teclas=$1 ocurre=$2 referencia=$3
    xdotool key --clearmodifiers "$teclas"
    Esperar 5 "$ocurre" "$referencia" || Fallo "$teclas: no se cumplió $ocurre $referencia"
}
xdotool windowfocus --sync "$ventana"
atajo ctrl+Home rejilla_como inicio-rejilla        # Ctrl+Inicio: la primera cédula
atajo ctrl+Next rejilla_como avance-rejilla        # Ctrl+AvPág: una página adelante
atajo ctrl+Prior rejilla_como inicio-rejilla       # Ctrl+RePág: una página atrás
atajo ctrl+Down rejilla_distinta_de inicio-rejilla # Ctrl+↓: una cédula adelante
atajo ctrl+Up rejilla_como inicio-rejilla          # Ctrl+↑: una cédula atrás
atajo ctrl+End rejilla_distinta_de inicio-rejilla  # Ctrl+Fin: la última página
(($(Diferencia avance-rejilla teclado-rejilla) > 0)) || Fallo "Ctrl+Fin dejó la página siguiente"
cp "$trabajo/teclado-rejilla.png" "$trabajo/ultima-rejilla.png"
# Intro no busca; Ctrl+B busca el 0, que lleva a la primera página.
xdotool type 0
xdotool key Return
sleep 1
rejilla_como ultima-rejilla || Fallo "Intro cambió la página"
atajo ctrl+b rejilla_como inicio-rejilla

# --- "Cerrar esta Aplicación" (fcButtonGroup2fcShapeBtn7, centro en 630, 419) acaba el programa
xdotool mousemove --window "$ventana" 630 419 click 1
Esperar_Fin 10 || Fallo "el programa no terminó al cerrar"
((estado == 0)) || Fallo "el programa terminó con estado $estado: $(cat "$trabajo/programa.log")"
echo "Capturas en $capturas: extremo_inicio.png, extremo_avance.png"
