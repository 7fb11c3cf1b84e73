# shellcheck shell=bash
# Apoyo de las pruebas que corren el programa real en un servidor X virtual sin gestor de
# ventanas: carpeta de trabajo, servidor X, arranque y fin del programa, ventanas y capturas.
# Se carga con `source`; la prueba pone antes `set -euo pipefail`.
# Variables que deja: trabajo, xvfb, consulta (pid del programa), ventana, X, Y, WIDTH, HEIGHT
# (geometría de la principal) y estado (salida del programa).

# Carpeta de trabajo temporal; al salir se acaban el programa y el servidor X y se borra.
Abrir_Trabajo() {
    trabajo=$(mktemp -d)
    xvfb=""
    consulta=""
    trap Limpiar EXIT
}

# Acaba el programa (con su grupo de procesos, si lo encabeza) y el servidor X.
Limpiar() {
    if [[ -n $consulta ]]; then
        kill -- "-$consulta" 2>/dev/null || kill "$consulta" 2>/dev/null || true
        wait "$consulta" 2>/dev/null || true
    fi
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$trabajo"
}

# Da el fallo y acaba la prueba; con registro_fallo, añade ese archivo si existe.
Fallo() {
    echo "FALLO: $*" >&2
    if [[ -n ${registro_fallo:-} && -f $registro_fallo ]]; then
        cat "$registro_fallo" >&2
    fi
    exit 1
}

# Repite la orden hasta que se cumpla, como mucho Segundos.
Esperar() {
    local segundos=$1
    shift
    local fin=$((SECONDS + segundos))
    until "$@"; do
        ((SECONDS < fin)) || return 1
        sleep 0.2
    done
}

# Servidor X en una pantalla libre de ANCHOxALTO, que pasa a ser DISPLAY.
Arrancar_Pantalla() {
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$trabajo/pantalla" \
        >"$trabajo/xvfb.log" 2>&1 &
    xvfb=$!
    Esperar 10 test -s "$trabajo/pantalla" || Fallo "Xvfb no arrancó: $(cat "$trabajo/xvfb.log")"
    DISPLAY=":$(head -n1 "$trabajo/pantalla")"
    export DISPLAY
}

# El programa lee sus datos de la carpeta del ejecutable: crea Carpeta con una copia del
# Programa (no un enlace) y los datos que hace el Generador con las opciones dadas.
Preparar_Carpeta() {
    local carpeta=$1 programa=$2 generador=$3
    shift 3
    mkdir "$carpeta"
    cp "$programa" "$carpeta/ConsultaCedulas"
    "$generador" "$@" "$carpeta" >/dev/null
}

# Arranca la orden dada (el programa, quizá dentro de otra) con la plataforma xcb; su salida
# va a programa.log.
Arrancar_Programa() {
    QT_QPA_PLATFORM=xcb "$@" >"$trabajo/programa.log" 2>&1 &
    consulta=$!
}

# Escribe la primera ventana visible cuyo título casa con el Patron, esperándola como mucho
# Segundos.
Esperar_Ventana() {
    local ventanas
    ventanas=$(timeout "$1" xdotool search --sync --onlyvisible --name "$2") || return 1
    echo "${ventanas%%$'\n'*}"
}

# Espera como mucho Segundos a la ventana principal y toma su geometría.
Esperar_Principal() {
    ventana=$(Esperar_Ventana "$1" '^Vuvudor del referendo') || return 1
    eval "$(xdotool getwindowgeometry --shell "$ventana")"
}

# Captura de la pantalla entera en Nombre.png.
Capturar() { import -window root "$trabajo/$1.png"; }

# Recorta de la captura Nombre una Zona en coordenadas de la ventana principal, ANCHOxALTO+X+Y,
# y la deja en Recorte.png.
Recortar() {
    local ancho=${2%%x*} resto=${2#*x}
    local alto=${resto%%+*} x y
    IFS=+ read -r _ x y <<<"$resto"
    convert "$trabajo/$1.png" -crop "${ancho}x${alto}+$((X + x))+$((Y + y))" +repage \
        "$trabajo/$3.png"
}

# Píxeles de un color exacto en la imagen Nombre.png.
Contar_Pixeles() { convert "$trabajo/$1.png" txt:- | grep -ci "$2" || true; }

# Cierto cuando el contador, la Zona de una captura nueva Nombre.png, tiene texto amarillo; su
# recorte queda en Nombre-contador.png, para mirar también el granate del fondo.
Contador_Escrito() {
    Capturar "$1"
    Recortar "$1" "$2" "$1-contador"
    (($(Contar_Pixeles "$1-contador" '#FFFF00') > 0))
}

# Espera como mucho Segundos a que el programa acabe y deja su salida en estado.
# shellcheck disable=SC2034 # estado es para la prueba
Esperar_Fin() {
    Esperar "$1" Programa_Terminado || return 1
    estado=0
    wait "$consulta" || estado=$?
    consulta=""
}

# Cierto cuando el programa ya no corre.
Programa_Terminado() { ! kill -0 "$consulta" 2>/dev/null; }
