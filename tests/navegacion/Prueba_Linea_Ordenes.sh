#!/usr/bin/env bash
# La línea de órdenes de un programa real, sin pantalla ninguna: --help y --version contestan y
# salen con 0, una opción desconocida sale con 2 sin abrir nada, la búsqueda escribe la página
# del ejemplo de cien fichas (Numero = 10 × índice), una salida que no se puede escribir da 1 y
# --datos-usuario lee los de la carpeta de datos del usuario.
# Uso: Prueba_Linea_Ordenes.sh PROGRAMA [--buscar]
#   ConsultaCedulas busca con "--buscar NÚMERO CARPETA"; consultacedulas-buscar, con
#   "NÚMERO CARPETA".
set -euo pipefail
programa=$1
shift
buscar=("$@")
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT

Fallo() {
    echo "FALLO: $*" >&2
    exit 1
}

# Corre el programa sin pantalla; deja la salida, los errores y el estado.
Correr() {
    estado=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programa" "$@" \
        >"$trabajo/salida" 2>"$trabajo/errores" || estado=$?
}

Correr --help
((estado == 0)) || Fallo "--help salió con $estado: $(cat "$trabajo/errores")"
grep -q -- "${buscar[*]:+${buscar[*]} }NÚMERO" "$trabajo/salida" || Fallo "--help no explica la búsqueda"
Correr -h
((estado == 0)) || Fallo "-h salió con $estado"
Correr --version
((estado == 0)) || Fallo "--version salió con $estado"
[[ $(cat "$trabajo/salida") =~ ^(ConsultaCedulas|consultacedulas-buscar\ \(ConsultaCedulas\))\ [0-9]+\.[0-9]+\.[0-9]+$ ]] ||
    Fallo "--version dijo: $(cat "$trabajo/salida")"

# Una opción desconocida no se abre como carpeta: ni ventana ni mensaje de datos.
Correr -x
((estado == 2)) || Fallo "-x salió con $estado"
grep -q 'opción desconocida: -x' "$trabajo/errores" || Fallo "-x dijo: $(cat "$trabajo/errores")"
[[ ! -e -x ]] || Fallo "apareció algo llamado -x"

# El ejemplo: cien fichas con el código 01-02-03 y una tabla en Windows-1252.
datos=$trabajo/datos
mkdir "$datos"
perl -e 'print pack("C4 l<", 1, 2, 3, 0, 10 * $_) for 0 .. 99' >"$datos/Todo.dat"
printf '010203/Miranda/Sucre/Petare \xc1/\r\n' >"$datos/Ubica.txt"
esperada() { # página desde la ficha $1
    for ((ficha = $1; ficha < $1 + 20; ficha++)); do
        printf '%d\t01-02-03\tMiranda\tSucre\tPetare Á\n' $((10 * ficha))
    done
}
for caso in 500:50 505:50 810:80 990:80 0:1; do
    numero=${caso%:*}
    Correr "${buscar[@]}" "$numero" "$datos"
    ((estado == 0)) || Fallo "--buscar $numero salió con $estado: $(cat "$trabajo/errores")"
    diff <(esperada "${caso#*:}") "$trabajo/salida" >&2 || Fallo "página de $numero distinta"
done

Correr "${buscar[@]}" 12a45 "$datos"
((estado == 1)) && [[ ! -s $trabajo/salida && -s $trabajo/errores ]] ||
    Fallo "--buscar 12a45: estado $estado, salida '$(cat "$trabajo/salida")'"
Correr "${buscar[@]}" 2147483648 "$datos"
((estado == 1)) || Fallo "--buscar 2147483648 salió con $estado"
grep -qx "'2147483648' is not a valid integer value." "$trabajo/errores" ||
    Fallo "--buscar 2147483648 dijo: $(cat "$trabajo/errores")"
Correr "${buscar[@]}" 500 "$trabajo/vacia"
((estado == 1)) || Fallo "sin Todo.dat salió con $estado"
grep -qF "El archivo \"$trabajo/vacia/Todo.dat\" no existe" "$trabajo/errores" ||
    Fallo "sin Todo.dat dijo: $(cat "$trabajo/errores")"

# Sin Ubica.txt, el aviso sale entero, en su línea, antes que la página.
rm "$datos/Ubica.txt"
"$programa" "${buscar[@]}" 500 "$datos" >"$trabajo/juntas" 2>&1 || Fallo "sin Ubica.txt falló"
[[ $(head -n2 "$trabajo/juntas") == $'No existe la Tabla de Ubicación Geográfica\n500\t01-02-03\t\t\t' ]] ||
    Fallo "sin Ubica.txt, aviso y página salieron así: $(head -n2 "$trabajo/juntas")"
printf '010203/Miranda/Sucre/Petare \xc1/\r\n' >"$datos/Ubica.txt"

# Una salida que no se puede escribir (un disco lleno) no es un éxito: estado 1 y el motivo.
Correr_Lleno() {
    estado=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$programa" "$@" >/dev/full 2>"$trabajo/errores" || estado=$?
    ((estado == 1)) || Fallo "$* a /dev/full salió con $estado"
    grep -qxE '[^:]+: no se pudo escribir la salida: I/O error 28\.' "$trabajo/errores" ||
        Fallo "$* a /dev/full dijo: $(cat "$trabajo/errores")"
}
Correr_Lleno --help
Correr_Lleno "${buscar[@]}" 500 "$datos"

# --- El nombre con que se llama a ConsultaCedulas es el de la ayuda y los mensajes.
if ((${#buscar[@]} > 0)); then
    Correr --help
    [[ $(head -n1 "$trabajo/salida") == "Uso: ConsultaCedulas [CARPETA]" ]] ||
        Fallo "--help dijo: $(head -n1 "$trabajo/salida")"
    ayuda=$(exec -a consultacedulas "$programa" --help)
    [[ $(head -n1 <<<"$ayuda") == "Uso: consultacedulas [CARPETA]" ]] || Fallo "--help dijo: $ayuda"
    estado=0
    (exec -a consultacedulas "$programa" -x) 2>"$trabajo/errores" || estado=$?
    ((estado == 2)) && grep -qx 'Pruebe "consultacedulas --help".' "$trabajo/errores" ||
        Fallo "-x llamado consultacedulas dijo: $(cat "$trabajo/errores")"
fi

# --- --datos-usuario, con una copia del programa en una carpeta propia (la del programa
# compilado puede tener datos de demostración). Sin carpeta en la orden, lee los datos de
# $XDG_DATA_HOME/ConsultaCedulas si es absoluta, si no de ~/.local/share/ConsultaCedulas,
# cuando tienen un Todo.dat; si no, los de la carpeta del programa. Sin datos en ninguna, el
# aviso nombra la del usuario, que no se crea.
mkdir "$trabajo/copia" "$trabajo/xdg" "$trabajo/casa"
cp "$programa" "$trabajo/copia/"
programa=$trabajo/copia/$(basename "$programa")
del_usuario=$trabajo/casa/.local/share/ConsultaCedulas
mkdir -p "$del_usuario" "$trabajo/xdg/ConsultaCedulas"
# Un Todo.dat de diez fichas desde 7 (su página de 0 empieza en 7) y el del ejemplo (en 10).
perl -e 'print pack("C4 l<", 1, 2, 3, 0, 7 + $_) for 0 .. 9' >"$del_usuario/TODO.DAT"
cp "$datos/Ubica.txt" "$del_usuario/ubica.TXT"
cp "$datos/Todo.dat" "$datos/Ubica.txt" "$trabajo/xdg/ConsultaCedulas/"
Primera() { # primera cédula de la página de 0 (o el aviso) con HOME y XDG_DATA_HOME dados
    (cd "$trabajo" && HOME=$1 XDG_DATA_HOME=$2 env -u DISPLAY "$programa" --datos-usuario \
        "${buscar[@]}" 0 >"$trabajo/pagina" 2>&1 || true)
    head -n1 "$trabajo/pagina" | cut -f1
}
for caso in "casa::7" "casa:$trabajo/xdg:10" "casa:xdg:7" "casa:./xdg:7" "nadie:$trabajo/xdg:10"; do
    IFS=: read -r casa xdg esperada <<<"$caso"
    primera=$(Primera "$trabajo/$casa" "$xdg")
    [[ $primera == "$esperada" ]] ||
        Fallo "--datos-usuario con HOME=$casa XDG_DATA_HOME=$xdg empezó en '$primera', no en $esperada"
done
# Sin datos del usuario, los de la carpeta del programa; con CARPETA, los de CARPETA.
cp "$datos/Todo.dat" "$datos/Ubica.txt" "$trabajo/copia/"
[[ $(Primera "$trabajo/nadie" "") == 10 ]] || Fallo "--datos-usuario no leyó la carpeta del programa"
estado=0
HOME=$trabajo/casa env -u XDG_DATA_HOME "$programa" --datos-usuario "${buscar[@]}" 0 "$trabajo/xdg/ConsultaCedulas" \
    >"$trabajo/salida" || estado=$?
[[ $estado == 0 && $(head -n1 "$trabajo/salida" | cut -f1) == 10 ]] || Fallo "--datos-usuario no dejó leer CARPETA"
rm "$trabajo/copia/Todo.dat" "$trabajo/copia/Ubica.txt"
aviso="Error fatal en la Aplicación. El archivo \"$trabajo/nadie/.local/share/ConsultaCedulas/Todo.dat\" no existe"
[[ $(Primera "$trabajo/nadie" "") == "$aviso" ]] ||
    Fallo "sin datos, --datos-usuario dijo: $(Primera "$trabajo/nadie" "")"
[[ ! -e $trabajo/nadie ]] || Fallo "--datos-usuario creó la carpeta del usuario"
if ((${#buscar[@]} > 0)); then
    HOME=$trabajo/casa env -u XDG_DATA_HOME "$programa" --datos-usuario --help >"$trabajo/salida"
    grep -qxF "  1. $del_usuario (la carpeta de datos del usuario)" "$trabajo/salida" &&
        grep -qxF "  2. $trabajo/copia (la carpeta del programa)" "$trabajo/salida" ||
        Fallo "--datos-usuario --help no dice las carpetas en orden: $(cat "$trabajo/salida")"
fi
echo "Línea de órdenes sin pantalla: ayuda, versión, rechazo, búsqueda del ejemplo salida llena y datos del usuario"
