#!/usr/bin/env bash
# Prueba de los paquetes de Windows, con Wine en un prefijo propio: cpack hace el .zip y el
# instalador, ninguno con datos aunque los haya junto al ejecutable compilado; los programas del
# .zip solo necesitan bibliotecas del sistema y verificar_datos.exe revisa datos generados. El
# instalador se instala sin preguntas en una carpeta con un espacio y un acento, deja su entrada
# en el menú Inicio, el programa instalado abre datos generados y se cierra, y el desinstalador
# quita lo instalado y deja Todo.dat y Ubica.txt como estaban.
# Uso: Prueba_Paquetes_Windows.sh COMPILACION CARPETA_EJECUTABLE GENERAR_DATOS.exe VERSION LOCALES
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../tests/comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/comun/Pantalla_Virtual.sh"
# shellcheck source=SCRIPTDIR/../../tests/comun/Wine_Pruebas.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/comun/Wine_Pruebas.sh"

compilacion=$1
programa=$2
generador=$3
version=$4
locales=$5

Abrir_Trabajo
Arrancar_Pantalla 1024x768
Abrir_Wine "$locales"
# Los datos que la prueba deje junto al ejecutable compilado se quitan al salir.
creados=()
trap 'rm -f "${creados[@]}"; Parar_Wine; Limpiar' EXIT

archivos() { (cd "$1" && find . -type f | sed 's|^\./||' | sort); }
huellas() { (cd "$1" && sha256sum Todo.dat Ubica.txt); }
generar() { Wine "$generador" --fichas 1000 --lineas 100 "$(Ruta_Windows "$1")" >/dev/null; }
contenido=$(printf '%s\n' ConsultaCedulas.exe GPL-3.txt LEEME.txt LGPL-3.txt LICENCIA.txt \
    LICENCIAS.txt verificar_datos.exe consultacedulas-buscar.exe | sort)

if [[ ! -e $programa/Todo.dat && ! -e $programa/Ubica.txt ]]; then
    generar "$programa" || Fallo "generar_datos.exe no creó los datos"
    creados=("$programa/Todo.dat" "$programa/Ubica.txt")
fi

cpack --config "$compilacion/CPackConfig.cmake" -G "ZIP;NSIS" -B "$trabajo/paquetes" >/dev/null ||
    Fallo "cpack no hizo los paquetes"
nombre="ConsultaCedulas-$version-windows-x64"
[[ -f $trabajo/paquetes/$nombre.zip && -f $trabajo/paquetes/$nombre.exe ]] ||
    Fallo "faltan paquetes: $(ls "$trabajo/paquetes")"

# --- El .zip: la carpeta del programa sin datos; solo bibliotecas del sistema
unzip -q "$trabajo/paquetes/$nombre.zip" -d "$trabajo/zip"
portatil="$trabajo/zip/$nombre"
[[ $(archivos "$portatil") == "$contenido" ]] ||
    Fallo "el .zip tiene: $(archivos "$portatil" | tr '\n' ' ')"
sistema="$WINEPREFIX/drive_c/windows/system32"
for exe in ConsultaCedulas.exe verificar_datos.exe consultacedulas-buscar.exe; do
    while read -r dll; do
        # Los conjuntos de API (api-ms-win-*) son nombres que Windows resuelve por sí mismo.
        [[ $dll == api-ms-win-* || -n $(find "$sistema" -maxdepth 1 -iname "$dll") ]] ||
            Fallo "$exe necesita $dll, que no es del sistema"
    done < <(x86_64-w64-mingw32-objdump -p "$portatil/$exe" | sed -n 's/^\s*DLL Name: //p')
done
generar "$portatil"
informe=$(Wine "$portatil/verificar_datos.exe" "$(Ruta_Windows "$portatil")") ||
    Fallo "verificar_datos.exe del .zip falló: $informe"
[[ $informe == *"los registros están ordenados"* ]] || Fallo "informe inesperado: $informe"
# La búsqueda de consola del .zip: un programa de consola (subsistema 3) que, redirigido, escribe
# la página en UTF-8 junto a sus datos, y que sale con 1 si no puede escribirla.
buscar_exe=$portatil/consultacedulas-buscar.exe
cabecera=$(x86_64-w64-mingw32-objdump -p "$buscar_exe")
grep -Eq '^Subsystem\s+0+3\b' <<<"$cabecera" ||
    Fallo "consultacedulas-buscar.exe no es un programa de consola"
Wine "$buscar_exe" 0 >"$trabajo/pagina" 2>"$trabajo/pagina.log" ||
    Fallo "consultacedulas-buscar.exe del .zip falló: $(cat "$trabajo/pagina.log")"
iconv -f UTF-8 -t UTF-8 "$trabajo/pagina" >/dev/null || Fallo "la página no es UTF-8"
[[ $(wc -l <"$trabajo/pagina") == 20 && $(head -n1 "$trabajo/pagina") == *$'\t'??-??-??$'\t'* ]] ||
    Fallo "consultacedulas-buscar.exe escribió: $(cat "$trabajo/pagina")"
estado=0
Wine "$buscar_exe" 0 >/dev/full 2>"$trabajo/lleno.log" || estado=$?
((estado == 1)) &&
    grep -qxE 'consultacedulas-buscar: no se pudo escribir la salida: I/O error [0-9]+\.' \
        "$trabajo/lleno.log" ||
    Fallo "consultacedulas-buscar.exe a /dev/full: estado $estado, $(cat "$trabajo/lleno.log")"

# --- El instalador, sin preguntas, en una carpeta con un espacio y un acento
destino="$trabajo/Carpeta con espacio y Peña"
# /D= va al final y sin comillas, como se escribe en Windows: con cmd, la línea llega tal cual.
Wine cmd /c "$(Ruta_Windows "$trabajo/paquetes/$nombre.exe") /S /D=$(Ruta_Windows "$destino")"
wineserver -w
[[ $(archivos "$destino") == "$(printf '%s\n' "$contenido" Uninstall.exe | sort)" ]] ||
    Fallo "la carpeta instalada tiene: $(archivos "$destino" | tr '\n' ' ')"
menu=$(find "$WINEPREFIX/drive_c" -ipath '*start menu*' -iname 'ConsultaCedulas.lnk')
[[ -n $menu ]] || Fallo "no hay entrada ConsultaCedulas en el menú Inicio"

# --- El programa instalado abre los datos y se cierra con "Cerrar esta Aplicación". Los datos
# se generan en otra carpeta y se copian, como haría el usuario.
mkdir "$trabajo/datos"
generar "$trabajo/datos"
cp "$trabajo/datos/Todo.dat" "$trabajo/datos/Ubica.txt" "$destino/"
antes=$(huellas "$destino")
Arrancar_Programa_Windows "$destino/ConsultaCedulas.exe"
Esperar_Principal 30 || Fallo "no apareció la ventana principal: $(cat "$trabajo/programa.log")"
Esperar 20 Contador_Escrito instalado 159x19+161+9 || Fallo "el programa no escribió el contador"
xdotool mousemove --window "$ventana" $((WIDTH - 22)) 419 click 1
Esperar_Fin 20 || Fallo "el programa instalado no terminó al cerrar"
((estado == 0)) || Fallo "el programa terminó con estado $estado: $(cat "$trabajo/programa.log")"

# --- El desinstalador quita lo instalado y la entrada del menú; los datos se quedan
wineserver -w
Wine "$destino/Uninstall.exe" /S
wineserver -w
[[ $(archivos "$destino") == "$(printf '%s\n' Todo.dat Ubica.txt)" ]] ||
    Fallo "tras desinstalar quedan: $(archivos "$destino" | tr '\n' ' ')"
[[ $(huellas "$destino") == "$antes" ]] || Fallo "los datos cambiaron al desinstalar"
[[ ! -e $menu ]] || Fallo "la entrada del menú Inicio sigue ahí"
echo "Paquetes de Windows probados: $nombre.zip y $nombre.exe"
