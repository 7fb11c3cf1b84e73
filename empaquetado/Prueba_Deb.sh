#!/usr/bin/env bash
# Prueba del .deb que hace el paquete fuente (scripts/paquete_debian): no lleva datos, pasa
# lintian sin errores ni avisos, se instala con dpkg en una raíz de prueba (nunca en el sistema)
# sin tocar los datos que el usuario haya puesto, y su orden consultacedulas usa la carpeta de
# datos del usuario, también desde la entrada del menú en un servidor X virtual.
# Uso: Prueba_Deb.sh DEB VERSION VERSION_DEB
set -euo pipefail
# shellcheck source=SCRIPTDIR/../tests/comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/comun/Pantalla_Virtual.sh"

deb=$1
version=$2
version_deb=$3

Abrir_Trabajo

[[ $(basename "$deb") == "consultacedulas_${version_deb}_"*.deb ]] ||
    Fallo "el .deb se llama $(basename "$deb")"
# Ningún paquete trae datos, con ningún nombre ni mayúsculas. (La lista se guarda antes de
# buscar en ella: con pipefail, un grep -q que acaba antes haría fallar la tubería.)
contenido_deb=$(dpkg-deb -c "$deb")
if grep -Ei '(todo\.dat|ubica\.txt)$' <<<"$contenido_deb"; then
    Fallo "el .deb trae datos"
fi
# Permisos fijos, sea cual sea la umask de quien lo hizo: nada que el grupo o los demás puedan
# escribir.
if grep -E '^(d|-)....w' <<<"$contenido_deb"; then
    Fallo "el .deb tiene entradas que el grupo o los demás pueden escribir"
fi

# Dependencias: los complementos de Qt que se cargan al correr y lo que halló dpkg-shlibdeps.
dependencias=$(dpkg-deb -f "$deb" Depends)
for paquete in qt6-qpa-plugins libqt6widgets6 libc6; do
    grep -Eq "(^|, )$paquete( |,|$)" <<<"$dependencias" ||
        Fallo "Depends sin $paquete: $dependencias"
done
if grep -Eq "(^|, )libqt6svg" <<<"$dependencias"; then
    Fallo "Depends con SVG, que el programa no usa: $dependencias"
fi
[[ $(dpkg-deb -f "$deb" Version) == "$version_deb" ]] || Fallo "versión del .deb distinta de $version_deb"

# --- lintian: ni errores ni avisos
lintian --pedantic -I -E --fail-on error,warning "$deb" >"$trabajo/lintian.log" 2>&1 ||
    Fallo "lintian: $(cat "$trabajo/lintian.log")"
if grep -E '^[EW]: ' "$trabajo/lintian.log"; then
    Fallo "lintian da errores o avisos"
fi

# --- El .deb instalado con dpkg en una raíz de prueba vacía
raiz=$trabajo/raiz
mkdir -p "$raiz/var/lib/dpkg/info" "$raiz/var/lib/dpkg/updates"
touch "$raiz/var/lib/dpkg/status" "$raiz/var/lib/dpkg/available"
instalar() {
    dpkg --root="$raiz" --log=/dev/null --force-not-root --force-depends -i "$deb" >"$trabajo/dpkg.log" 2>&1 ||
        Fallo "dpkg -i: $(cat "$trabajo/dpkg.log")"
}
instalar
carpeta=$raiz/usr/lib/consultacedulas
iconos=$raiz/usr/share/icons/hicolor
entrada=$raiz/usr/share/applications/org.example.ConsultaCedulas.desktop
metadatos=$raiz/usr/share/metainfo/org.example.ConsultaCedulas.metainfo.xml
documentos=$raiz/usr/share/doc/consultacedulas
for archivo in "$entrada" "$metadatos" "$iconos/scalable/apps/consultacedulas.svg" \
    "$documentos/copyright" "$documentos/changelog.Debian.gz"; do
    [[ -f $archivo ]] || Fallo "el .deb no trae ${archivo#"$raiz"}"
done
for lado in 16 32 48 64 128 256; do
    png=$iconos/${lado}x${lado}/apps/consultacedulas.png
    [[ -f $png ]] || Fallo "el .deb no trae el icono de ${lado}x${lado}"
    [[ $(identify -format '%wx%h' "$png") == "${lado}x${lado}" ]] || Fallo "$png no mide $lado"
    opaco=$(convert "$png" -alpha extract -format '%[fx:mean>0.2]' info:)
    ((opaco == 1)) || Fallo "el icono de ${lado}x${lado} está casi vacío"
done
# Metadatos, entrada de escritorio e iconos, tal como quedan instalados.
appstreamcli validate-tree --no-net "$raiz" >"$trabajo/appstream.log" 2>&1 ||
    Fallo "appstreamcli validate-tree: $(cat "$trabajo/appstream.log")"
grep -q "<release version=\"$version\"" "$metadatos" ||
    Fallo "los metadatos de AppStream no anuncian la versión $version"
[[ $(zcat "$documentos/changelog.Debian.gz" | head -n1) == "consultacedulas ($version_deb) "* ]] ||
    Fallo "el registro de cambios no empieza por la versión $version_deb"

# Cada orden de /usr/bin tiene su manual, y las herramientas contestan a --help.
for orden in consultacedulas consultacedulas-generar consultacedulas-verificar \
    consultacedulas-buscar; do
    [[ -x $raiz/usr/bin/$orden ]] || Fallo "el .deb no trae /usr/bin/$orden"
    [[ -f $raiz/usr/share/man/man1/$orden.1.gz ]] || Fallo "$orden no tiene manual"
done
for herramienta in consultacedulas-generar consultacedulas-verificar; do
    ayuda=$("$raiz/usr/bin/$herramienta" --help) || Fallo "$herramienta --help falló"
    grep -q '^[Uu]so: ' <<<"$ayuda" || Fallo "$herramienta --help: $ayuda"
done

# La entrada de escritorio lanza la orden consultacedulas.
orden=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entrada")
[[ $orden == consultacedulas ]] || Fallo "Exec=$orden, no consultacedulas"
lanzador=$raiz/usr/bin/$orden

# El copyright es el legible por máquina, con el origen de la fuente.
head -n1 "$documentos/copyright" | grep -qF 'https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
    grep -q '^Source: ' "$documentos/copyright" || Fallo "el copyright no es legible por máquina"

# --- La carpeta de datos del usuario, sin permisos: ~/.local/share/ConsultaCedulas o
# $XDG_DATA_HOME/ConsultaCedulas, si tiene un Todo.dat; si no, la del programa.
generador=$raiz/usr/bin/consultacedulas-generar
casa=$trabajo/casa
propios=$casa/.local/share/ConsultaCedulas
"$generador" --fichas 5000 --lineas 200 --semilla 7 "$propios" >/dev/null
otros=$trabajo/otros
"$generador" --fichas 300 --lineas 20 --semilla 8 "$otros" >/dev/null
# La primera línea de la página de 0, que empieza en la ficha 1, en una carpeta de datos.
primera_ficha() { "$carpeta/ConsultaCedulas" --buscar 0 "$1" | head -n1; }
buscar() { env -u DISPLAY -u XDG_DATA_HOME HOME="$casa" "$@" | head -n1; }
[[ $(buscar "$lanzador" --buscar 0) == "$(primera_ficha "$propios")" ]] ||
    Fallo "consultacedulas --buscar no lee ~/.local/share/ConsultaCedulas"
[[ $(buscar "$lanzador" --buscar 0 "$otros") == "$(primera_ficha "$otros")" ]] ||
    Fallo "consultacedulas --buscar N CARPETA no lee CARPETA"
mkdir -p "$trabajo/xdg/ConsultaCedulas"
cp "$otros/Todo.dat" "$otros/Ubica.txt" "$trabajo/xdg/ConsultaCedulas/"
leida=$(env -u DISPLAY HOME="$casa" XDG_DATA_HOME="$trabajo/xdg" "$lanzador" --buscar 0 | head -n1)
[[ $leida == "$(primera_ficha "$otros")" ]] || Fallo "consultacedulas no lee \$XDG_DATA_HOME/ConsultaCedulas"
# Un XDG_DATA_HOME relativo no cuenta: se lee ~/.local/share/ConsultaCedulas aunque la carpeta
# en marcha tenga uno.
mkdir -p "$trabajo/relativa/xdg/ConsultaCedulas"
cp "$otros/Todo.dat" "$otros/Ubica.txt" "$trabajo/relativa/xdg/ConsultaCedulas/"
[[ $(cd "$trabajo/relativa" && env -u DISPLAY HOME="$casa" XDG_DATA_HOME=xdg "$lanzador" --buscar 0 |
    head -n1) == "$(primera_ficha "$propios")" ]] || Fallo "consultacedulas usó un XDG_DATA_HOME relativo"
# Sin Todo.dat en la carpeta del usuario ni en la del programa, el aviso nombra la del usuario,
# que no se crea.
estado=0
env -u DISPLAY HOME="$trabajo/sin_datos" XDG_DATA_HOME="$trabajo/sin_datos" "$lanzador" \
    --buscar 0 >/dev/null 2>"$trabajo/sin_datos.log" || estado=$?
((estado == 1)) &&
    grep -qxF "Error fatal en la Aplicación. El archivo \"$trabajo/sin_datos/ConsultaCedulas/Todo.dat\" no existe" \
        "$trabajo/sin_datos.log" ||
    Fallo "sin datos, consultacedulas no nombró la carpeta del usuario: $(cat "$trabajo/sin_datos.log")"
[[ ! -e $trabajo/sin_datos ]] || Fallo "consultacedulas creó la carpeta de datos del usuario"

# La ayuda de la orden instalada la nombra a ella y dice dónde busca los datos, en orden.
ayuda=$(env -u XDG_DATA_HOME HOME="$casa" "$lanzador" --help)
[[ $(head -n1 <<<"$ayuda") == "Uso: consultacedulas [CARPETA]" ]] || Fallo "consultacedulas --help: $ayuda"
grep -qxF "  1. $propios (la carpeta de datos del usuario)" <<<"$ayuda" &&
    grep -qxF "  2. $carpeta (la carpeta del programa)" <<<"$ayuda" ||
    Fallo "consultacedulas --help no dice dónde busca los datos: $ayuda"

# Buscar los datos cuesta lo mismo tenga lo que tenga la carpeta del usuario: con 3.000
# archivos más, las mismas llamadas al sistema de archivos y de procesos (la carpeta se lee una
# vez: sus lecturas no son de esas). El Todo.dat en otras mayúsculas obliga a leerla.
llamadas() {
    strace -f -qq -e trace=%file,%process -o "$trabajo/llamadas" \
        env -u DISPLAY -u XDG_DATA_HOME HOME="$1" "$lanzador" --buscar 0 >/dev/null
    wc -l <"$trabajo/llamadas"
}
for casa_prueba in "$trabajo/pocos" "$trabajo/muchos"; do
    mkdir -p "$casa_prueba/.local/share/ConsultaCedulas"
    cp "$otros/Todo.dat" "$casa_prueba/.local/share/ConsultaCedulas/todo.DAT"
    cp "$otros/Ubica.txt" "$casa_prueba/.local/share/ConsultaCedulas/"
done
(cd "$trabajo/muchos/.local/share/ConsultaCedulas" && seq -f 'otro%04g.dat' 3000 | xargs touch)
pocas=$(llamadas "$trabajo/pocos")
muchas=$(llamadas "$trabajo/muchos")
((pocas == muchas)) || Fallo "con 3.000 archivos más, $muchas llamadas en lugar de $pocas"

# La búsqueda de consola instalada escribe la página de ConsultaCedulas --buscar.
pagina_consola=$("$raiz/usr/bin/consultacedulas-buscar" 0 "$otros")
[[ $pagina_consola == "$("$carpeta/ConsultaCedulas" --buscar 0 "$otros")" ]] ||
    Fallo "consultacedulas-buscar no escribe la página de ConsultaCedulas --buscar"
# Y, sin carpeta, lee como la orden consultacedulas la carpeta de datos del usuario.
[[ $(buscar "$raiz/usr/bin/consultacedulas-buscar" 0) == "$(primera_ficha "$propios")" ]] ||
    Fallo "consultacedulas-buscar no lee ~/.local/share/ConsultaCedulas"

# --- Reinstalar, quitar y purgar el paquete no toca los datos que el usuario puso, ni en su
# carpeta ni junto al programa.
cp "$otros/Todo.dat" "$carpeta/Todo.dat"
huellas() { sha256sum "$carpeta/Todo.dat" "$propios/Todo.dat" "$propios/Ubica.txt"; }
antes=$(huellas)
instalar
dpkg --root="$raiz" --log=/dev/null --force-not-root --purge consultacedulas >"$trabajo/dpkg.log" 2>&1 ||
    Fallo "dpkg --purge: $(cat "$trabajo/dpkg.log")"
[[ $(huellas) == "$antes" ]] || Fallo "reinstalar o purgar cambió los datos del usuario"
[[ ! -e $raiz/usr/bin/consultacedulas ]] || Fallo "purgar no quitó /usr/bin/consultacedulas"
instalar

# --- Desde la entrada del menú, en un servidor X sin gestor de ventanas: el lanzador sin
# argumentos abre la ventana con los datos del usuario.
Arrancar_Pantalla 1024x768
Arrancar_Programa env -u XDG_DATA_HOME HOME="$casa" "$lanzador"
Esperar_Principal 10 || Fallo "no apareció la ventana principal: $(cat "$trabajo/programa.log")"

# El arranque escribe el contador: texto amarillo sobre granate en el interior de StaticText8.
Esperar 10 Contador_Escrito pantalla 159x19+161+9 || Fallo "el arranque no escribió el contador"
(($(Contar_Pixeles pantalla-contador '#800000') > 1000)) || Fallo "el contador no es granate"
kill -0 "$consulta" 2>/dev/null || Fallo "el programa terminó solo: $(cat "$trabajo/programa.log")"

# El escritorio agrupa la ventana con su entrada del menú: la clase de la ventana es la que
# anuncia la entrada, y la ventana lleva el icono.
clase=$(sed -n 's/^StartupWMClass=//p' "$entrada")
clase_ventana=$(xprop -id "$ventana" WM_CLASS)
[[ -n $clase && $clase_ventana == *"\"$clase\"" ]] ||
    Fallo "la ventana no es de la clase '$clase': $clase_ventana"
icono_ventana=$(xprop -id "$ventana" _NET_WM_ICON)
grep -q 'Icon (32 x 32)' <<<"$icono_ventana" || Fallo "la ventana no lleva icono"
echo "El programa instalado desde $(basename "$deb") arrancó con los datos del usuario"
