#!/usr/bin/env bash
# La ventana principal a escala doble (QT_SCALE_FACTOR=2) en un servidor X virtual: toda la
# disposición crece al doble y el contador sigue escrito en amarillo. La captura queda en la
# carpeta de capturas como principal_x2.png, para mirarla: letras y glifos nítidos, nada
# cortado. Después llega un gestor de ventanas: el exterior, marco incluido, también al doble.
# Uso: Prueba_Escala.sh CONSULTACEDULAS GENERAR_DATOS CARPETA_CAPTURAS
set -euo pipefail
# shellcheck source=SCRIPTDIR/../comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Pantalla_Virtual.sh"

programa=$1
generador=$2
capturas=$3

Abrir_Trabajo
Arrancar_Pantalla 1600x1200
Preparar_Carpeta "$trabajo/programa" "$programa" "$generador" --fichas 100000 --lineas 1000
QT_SCALE_FACTOR=2 Arrancar_Programa "$trabajo/programa/ConsultaCedulas"

Esperar_Principal 10 || Fallo "no apareció la ventana principal"
[[ $WIDTH == 1304 && $HEIGHT == 928 ]] || Fallo "ventana de ${WIDTH}x${HEIGHT}, no 1304x928"

# El interior de StaticText8 (159 × 19 en 161, 9), al doble.
Esperar 10 Contador_Escrito pantalla 318x38+322+18 || Fallo "el contador no muestra texto amarillo"
granate=$(Contar_Pixeles pantalla-contador '#800000')
((granate > 4 * 1000)) || Fallo "el fondo granate no creció al doble: $granate píxeles"

mkdir -p "$capturas"
Recortar pantalla "${WIDTH}x${HEIGHT}+0+0" principal
cp "$trabajo/principal.png" "$capturas/principal_x2.png"

# El gestor enmarca la ventana ya mostrada y publica su marco en píxeles de la pantalla: el
# exterior queda en 1320 × 984, o uno o dos píxeles menos (el cliente crece de 2 en 2).
Arrancar_Gestor openbox
Exterior_Al_Doble() {
    Medir_Marco "$ventana" && ((MARCO_ANCHO >= 1318 && MARCO_ANCHO <= 1320)) &&
        ((MARCO_ALTO >= 982 && MARCO_ALTO <= 984))
}
Esperar 10 Exterior_Al_Doble || Fallo "exterior de ${MARCO_ANCHO:-?}x${MARCO_ALTO:-?} con el gestor"
echo "Captura en $capturas/principal_x2.png"
