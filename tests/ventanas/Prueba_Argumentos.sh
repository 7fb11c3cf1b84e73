#!/usr/bin/env bash
# El programa real y sus argumentos: sin ninguna pantalla dice en español qué le falta y sale con
# 1; en un servidor X virtual, una carpeta llamada como una opción de Qt ("-reverse",
# "-stylesheet=x.qss") tras "--" es solo la carpeta de los datos: la rejilla y el contador se ven
# píxel a píxel como con los mismos datos en una carpeta de nombre corriente (ni en espejo, ni
# con otra hoja de estilo).
# Uso: Prueba_Argumentos.sh CONSULTACEDULAS GENERAR_DATOS
set -euo pipefail
# shellcheck source=SCRIPTDIR/../comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Pantalla_Virtual.sh"

programa=$1
generador=$2

Abrir_Trabajo
cd "$trabajo"
# Una hoja de estilo que dejaría el contador en blanco, si se leyera.
printf 'QLabel { background: white; color: white; }\n' >x.qss
for carpeta in corriente -reverse -stylesheet=x.qss; do
    "$generador" --fichas 1000 --lineas 20 -- "$carpeta" >/dev/null
done

# --- Sin pantalla: ni X, ni Wayland, ni otra plataforma pedida
estado=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programa" -- -reverse \
    >salida 2>errores || estado=$?
((estado == 1)) || Fallo "sin pantalla salió con $estado: $(cat errores)"
for texto in 'pantalla gráfica' '--buscar' '--help'; do
    grep -qF -- "$texto" errores || Fallo "sin pantalla no dijo '$texto': $(cat errores)"
done

# --- Carpetas con nombre de opción de Qt
Arrancar_Pantalla 1024x768
contador=159x19+161+9 # el interior de StaticText8
rejilla=600x411+6+47  # AdvStringGrid1
# Abre el programa con la carpeta dada y deja en Nombre-contador.png y Nombre-rejilla.png lo que
# muestra cuando ha escrito el contador.
Mirar() {
    Arrancar_Programa "$programa" -- "$1"
    Esperar_Principal 10 || Fallo "$1: no apareció la ventana: $(cat "$trabajo/programa.log")"
    Esperar 10 Contador_Escrito "$2" "$contador" || Fallo "$1: el contador no está escrito"
    Recortar "$2" "$rejilla" "$2-rejilla"
    kill "$consulta"
    wait "$consulta" 2>/dev/null || true
    consulta=""
}
Mirar corriente corriente
for carpeta in -reverse -stylesheet=x.qss; do
    Mirar "$carpeta" opcion
    for zona in contador rejilla; do
        diferentes=$(Diferencia "corriente-$zona" "opcion-$zona")
        ((diferentes == 0)) || Fallo "$carpeta: $diferentes píxeles de $zona distintos"
    done
done
echo "Sin pantalla, el aviso en español; las carpetas con nombre de opción de Qt, solo carpetas"
