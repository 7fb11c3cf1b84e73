#!/usr/bin/env bash
# Prueba de extremo a extremo: el programa real, copiado junto a datos de demostración, en un
# servidor X virtual sin gestor de ventanas; se maneja con clics de xdotool en los lugares de
# los controles y se comprueba en capturas de pantalla, que quedan en la carpeta de capturas.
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
Arrancar_Programa "$trabajo/programa/ConsultaCedulas"

Esperar_Principal 10 || Fallo "no apareció la ventana principal"
[[ $WIDTH == 652 && $HEIGHT == 464 ]] || Fallo "ventana de ${WIDTH}x${HEIGHT}, no 652x464"

diferencia() { compare -metric AE "$trabajo/$1.png" "$trabajo/$2.png" null: 2>&1 || true; }

contador=159x19+161+9    # el interior de StaticText8
rejilla=600x411+6+47     # AdvStringGrid1

# --- Arranque: sin gestor de ventanas no hay activación; corre por el plazo de espera
Esperar 10 Contador_Escrito inicio "$contador" || Fallo "el arranque no escribió el contador"
(($(Contar_Pixeles inicio-contador '#800000') > 1000)) || Fallo "el contador no es granate"
mkdir -p "$capturas"
cp "$trabajo/inicio.png" "$capturas/extremo_inicio.png"
Recortar inicio "$rejilla" inicio-rejilla

# --- Clic en "Avanzar una Página" (fcButtonGroup2fcShapeBtn5, centro en 630, 303)
xdotool mousemove --window "$ventana" 630 303 click 1
pagina_cambiada() {
    Capturar avance
    Recortar avance "$rejilla" avance-rejilla
    Recortar avance "$contador" avance-contador
    (($(diferencia inicio-rejilla avance-rejilla) > 0))
}
Esperar 5 pagina_cambiada || Fallo "la página no cambió tras 'Avanzar una Página'"
(($(diferencia inicio-contador avance-contador) > 0)) || Fallo "el contador no cambió"
cp "$trabajo/avance.png" "$capturas/extremo_avance.png"

# --- "Cerrar esta Aplicación" (fcButtonGroup2fcShapeBtn7, centro en 630, 419) acaba el programa
xdotool mousemove --window "$ventana" 630 419 click 1
Esperar_Fin 10 || Fallo "el programa no terminó al cerrar"
((estado == 0)) || Fallo "el programa terminó con estado $estado: $(cat "$trabajo/programa.log")"
echo "Capturas en $capturas: extremo_inicio.png, extremo_avance.png"
