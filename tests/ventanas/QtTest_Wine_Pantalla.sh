#!/usr/bin/env bash
# Ejecuta una prueba QtTest de Windows con Wine y la plataforma de ventanas de Windows (la letra
# que da el sistema, no la de la plataforma sin pantalla), en un servidor X virtual y un prefijo
# de Wine propio, en español; muestra su informe y sale con su estado. Si Wine muere él mismo,
# la prueba se repite una vez (Reintento_Wine.sh).
#   QtTest_Wine_Pantalla.sh LOCALES PRUEBA.exe [ARGUMENTOS...]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Pantalla_Virtual.sh"
# shellcheck source=SCRIPTDIR/../comun/Wine_Pruebas.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Wine_Pruebas.sh"
# shellcheck source=SCRIPTDIR/../comun/Reintento_Wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/../comun/Reintento_Wine.sh"

locales=$1
shift
Abrir_Trabajo
Arrancar_Pantalla 1024x768
Abrir_Wine "$locales"
Ejecutar() {
    rm -f "$trabajo/informe.txt"
    Wine "$@" -platform windows -o "$(Ruta_Windows "$trabajo")\\informe.txt,txt" </dev/null \
        >"$trabajo/salida.log" 2>&1
}
estado=0
Con_Reintento_Wine Ejecutar "$@" || estado=$?
cat "$trabajo/informe.txt" 2>/dev/null || true
# Lo que escribió el programa, si no hay informe o la prueba falló.
if [[ ! -f $trabajo/informe.txt || $estado -ne 0 ]]; then
    cat "$trabajo/salida.log"
fi
exit "$estado"
