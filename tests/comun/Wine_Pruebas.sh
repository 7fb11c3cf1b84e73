# shellcheck shell=bash
# Apoyo de las pruebas que corren programas de Windows con Wine, sobre Pantalla_Virtual.sh: un
# prefijo de Wine propio en la carpeta de trabajo (ninguna otra prueba lo comparte), que se para
# al salir; en español (es_ES.UTF-8, de las configuraciones regionales de las pruebas).
# Variables que deja: WINEPREFIX.

raiz_proyecto=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Prepara el prefijo en la carpeta de trabajo; Locales es la carpeta de las configuraciones
# regionales compiladas para las pruebas. Después de Arrancar_Pantalla: los procesos que el
# prefijo deja en marcha (el escritorio de Wine) toman esa pantalla.
Abrir_Wine() {
    Exigir wine wineserver winepath
    export WINEPREFIX="$trabajo/wine" WINEDEBUG=-all
    locales_wine=$(realpath "$1")
    trap 'Parar_Wine; Limpiar' EXIT
    local estado_wine=0
    Wine cmd /c exit >"$trabajo/preparacion_wine.log" 2>&1 || estado_wine=$?
    ((estado_wine == 0)) || Fallo "no se pudo preparar el prefijo de Wine (estado $estado_wine):" \
        "$(cat "$trabajo/preparacion_wine.log")"
}

Parar_Wine() { wineserver -k 2>/dev/null || true; }

# Ejecuta un programa de Windows en el prefijo de la prueba.
Wine() {
    LOCPATH="$locales_wine" LC_ALL=es_ES.UTF-8 "$raiz_proyecto/scripts/wine_ejecutar" "$WINEPREFIX" "$@"
}

# La ruta de Windows (Z:\...) de una ruta del anfitrión y la del anfitrión de una de Windows.
# Como todo programa de Wine, por wine_ejecutar: si arrancara Wine con otro entorno, sus servicios
# (el creador de menús) escribirían en la carpeta personal.
Ruta_Windows() { Wine winepath -w "$1" 2>/dev/null; }
Ruta_Anfitrion() { Wine winepath -u "$1" 2>/dev/null; }

# Arranca ConsultaCedulas.exe (u otro programa de ventanas) en segundo plano; su salida va a
# programa.log.
Arrancar_Programa_Windows() {
    Wine "$@" >"$trabajo/programa.log" 2>&1 &
    consulta=$!
}
