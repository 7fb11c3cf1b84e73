#!/usr/bin/env bash
# Corre bajo valgrind memcheck pruebas de las ventanas o el programa real de extremo a extremo.
# Falla con cualquier error de memoria y con cualquier fuga segura que no esté suprimida en
# qt.supp (que solo guarda las de Qt y de la plataforma).
# Uso: valgrind.sh PRUEBA [ARGUMENTOS...]
#      valgrind.sh --extremo CONSULTACEDULAS GENERAR_DATOS
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)

opciones=(
    --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=1
    --suppressions="$aqui/qt.supp" --num-callers=40
    # Lo que un proceso hace entre fork y exec es de las bibliotecas (el bus de sesión).
    --child-silent-after-fork=yes
    # Sin las tuberías de vgdb en la carpeta temporal: un hijo que deja los privilegios no podría
    # borrarlas.
    --vgdb=no
)

if [[ ${1:-} == --extremo ]]; then
    # Los hijos del programa (el xdg-open falso de la prueba) no son nuestros.
    ENVOLTORIO="valgrind ${opciones[*]} --trace-children=no" \
        exec bash "$aqui/../ventanas/Prueba_Literal_Extremo.sh" "$2" "$3"
fi
# Una prueba que se repite en un proceso hijo (sin privilegios) lo lleva también bajo valgrind.
exec valgrind "${opciones[@]}" --trace-children=yes "$@"
