# shellcheck shell=bash
# Wine muere a veces él mismo al terminar un proceso, con su trabajo ya hecho: el proceso de
# Unix recibe SIGSEGV o SIGKILL mientras un hilo acaba a la vez que el proceso. Un programa de
# Windows que falla no sale así, sino con su propio código (menor que 128). Ese caso, y solo ese,
# se repite una vez, y cuenta el estado de la segunda vez.
#   Con_Reintento_Wine ORDEN [ARGUMENTOS...]
Con_Reintento_Wine() {
    local estado=0
    "$@" || estado=$?
    if ((estado > 128)); then
        echo "Wine murió por la señal $((estado - 128)) (estado $estado): la prueba se repite una vez." >&2
        estado=0
        "$@" || estado=$?
    fi
    return "$estado"
}

# Para una orden cuyo trabajo se comprueba después (instalar, desinstalar): si Estado es el de
# una muerte del propio Wine por una señal, lo dice y sale bien, y lo que se comprueba después
# dice si la orden hizo su trabajo. Si no, sale mal.
#   Muerte_De_Wine ESTADO
Muerte_De_Wine() {
    (($1 > 128)) || return 1
    echo "Wine murió por la señal $(($1 - 128)) (estado $1): se comprueba lo que hizo." >&2
}
