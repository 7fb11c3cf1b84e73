# shellcheck shell=bash
# Apoyo de las pruebas que corren el programa real en un servidor X virtual, sin gestor de
# ventanas o con uno (openbox o metacity): carpeta de trabajo, servidor X, gestor, arranque y fin del programa,
# ventanas, marcos y capturas.
# Se carga con `source`; la prueba pone antes `set -euo pipefail`.
# Variables que deja: trabajo, xvfb, gestor, consulta (pid del programa), ventana, X, Y, WIDTH,
# HEIGHT (geometría de la principal) y estado (salida del programa).

# Carpeta de trabajo temporal; al salir se acaban el programa y el servidor X y se borra.
Abrir_Trabajo() {
    trabajo=$(mktemp -d)
    xvfb=""
    gestor=""
    consulta=""
    trap Limpiar EXIT
}

# Acaba el programa y el gestor (cada uno con su grupo de procesos, si lo encabeza) y el
# servidor X.
Limpiar() {
    local proceso
    for proceso in "$consulta" "$gestor" "$xvfb"; do
        if [[ -n $proceso ]]; then
            kill -- "-$proceso" 2>/dev/null || kill "$proceso" 2>/dev/null || true
            wait "$proceso" 2>/dev/null || true
        fi
    done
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

# La prueba no puede correr aquí: ctest la da por saltada (SKIP_RETURN_CODE 77), con el motivo.
Saltar() {
    echo "SALTADA: $*" >&2
    exit 77
}

# Salta la prueba si falta alguno de los programas dados.
Exigir() {
    local programa
    for programa in "$@"; do
        command -v "$programa" >/dev/null || Saltar "falta $programa"
    done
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

# Servidor X en una pantalla libre de ANCHOxALTO, que pasa a ser DISPLAY. Sin -noreset, el
# servidor se reinicia cuando se va su último cliente y, mientras tanto, no acepta a nadie: un
# programa que arranca justo después de que otro acabe no encontraría pantalla.
Arrancar_Pantalla() {
    Exigir Xvfb xdotool xwininfo xprop
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$trabajo/pantalla" \
        >"$trabajo/xvfb.log" 2>&1 &
    xvfb=$!
    Esperar 10 test -s "$trabajo/pantalla" || Fallo "Xvfb no arrancó: $(cat "$trabajo/xvfb.log")"
    DISPLAY=":$(head -n1 "$trabajo/pantalla")"
    export DISPLAY
}

# El gestor de ventanas de la pantalla; vuelve cuando ya gestiona. Gestores: openbox; metacity,
# con composición (como arranca por omisión) o sin ella. metacity corre con su bus de sesión, en
# su propio grupo de procesos, y con la configuración en memoria: lo que cambie no queda escrito.
# Deja respeta_funciones en 1 si el gestor quita los botones que las pistas de Motif no piden
# (openbox los pone igualmente).
# shellcheck disable=SC2034 # respeta_funciones es para la prueba
Arrancar_Gestor() {
    local orden
    case $1 in
        openbox) orden=(openbox --sm-disable) respeta_funciones=0 ;;
        metacity) orden=(dbus-run-session metacity --replace --sm-disable) respeta_funciones=1 ;;
        metacity-sin-composicion)
            orden=(dbus-run-session metacity --replace --sm-disable --compositor=none)
            respeta_funciones=1
            ;;
        *) Fallo "gestor de ventanas desconocido: $1" ;;
    esac
    Exigir "${1%%-*}"
    GSETTINGS_BACKEND=memory setsid "${orden[@]}" >"$trabajo/gestor.log" 2>&1 &
    gestor=$!
    Esperar 10 Gestor_Listo || Fallo "$1 no arrancó: $(cat "$trabajo/gestor.log")"
}

Gestor_Listo() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Marco de una Ventana según el gestor: deja MARCO_X, MARCO_Y, MARCO_ANCHO y MARCO_ALTO (el
# exterior, en la pantalla) y MARCO_ARRIBA (el alto de la barra de título). Falso si el gestor
# aún no ha publicado el marco.
Medir_Marco() {
    local extensiones izquierda derecha abajo
    extensiones=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 1
    [[ $extensiones == *=* ]] || return 1
    IFS=', ' read -r izquierda derecha MARCO_ARRIBA abajo <<<"${extensiones#*= }"
    local X Y WIDTH HEIGHT
    Medir_Cliente "$1" || return 1
    MARCO_X=$((X - izquierda))
    MARCO_Y=$((Y - MARCO_ARRIBA))
    MARCO_ANCHO=$((WIDTH + izquierda + derecha))
    MARCO_ALTO=$((HEIGHT + MARCO_ARRIBA + abajo))
}

# Cierto cuando el marco de la Ventana mide ANCHO x ALTO y está centrado en una pantalla de
# PANTALLA_ANCHO x PANTALLA_ALTO.
Marco_Centrado() {
    Medir_Marco "$1" &&
        ((MARCO_ANCHO == $2 && MARCO_ALTO == $3)) &&
        ((MARCO_X == ($4 - $2) / 2 && MARCO_Y == ($5 - $3) / 2))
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
# Segundos. xdotool acaba con un error de X si una ventana desaparece mientras la mira (Wine abre
# y cierra ventanas ocultas al arrancar): entonces se vuelve a buscar, hasta el plazo.
Esperar_Ventana() {
    local fin=$((SECONDS + $1)) ventanas
    until ventanas=$(xdotool search --onlyvisible --name "$2" 2>/dev/null) && [[ -n $ventanas ]]; do
        ((SECONDS < fin)) || return 1
        sleep 0.2
    done
    echo "${ventanas%%$'\n'*}"
}

# Espera como mucho Segundos a la ventana principal y toma su geometría.
Esperar_Principal() {
    ventana=$(Esperar_Ventana "$1" '^Vuvudor del referendo') || return 1
    Medir_Cliente "$ventana"
}

# Lugar en la pantalla y tamaño del cliente de una Ventana, en X, Y, WIDTH y HEIGHT (con un
# gestor, xdotool da el lugar corrido por el marco; xwininfo no).
# shellcheck disable=SC2034 # son para la prueba
Medir_Cliente() {
    local geometria
    geometria=$(xwininfo -id "$1") || return 1
    X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$geometria")
    Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$geometria")
    WIDTH=$(awk '/^ *Width:/ {print $NF}' <<<"$geometria")
    HEIGHT=$(awk '/^ *Height:/ {print $NF}' <<<"$geometria")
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

# Píxeles en que difieren las imágenes Uno.png y Otro.png (compare sale con 1 si difieren).
Diferencia() { compare -metric AE "$trabajo/$1.png" "$trabajo/$2.png" null: 2>&1 || true; }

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
