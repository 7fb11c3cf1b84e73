#!/usr/bin/env bash
# Prueba de los paquetes de Windows, con Wine en un prefijo propio y una carpeta personal vacía:
# - cpack hace el .zip y el instalador dos veces, en dos carpetas y con el mismo
#   SOURCE_DATE_EPOCH: salen iguales byte a byte; el instalador lleva la información de versión
#   del programa; ninguno lleva datos aunque los haya junto al
#   ejecutable compilado; los programas del .zip solo necesitan bibliotecas del sistema y
#   verificar_datos.exe revisa datos generados;
# - para todos los usuarios, sin preguntas, en una carpeta con un espacio y un acento: los
#   archivos, la entrada de desinstalación en HKLM y la del menú Inicio (ConsultaCedulas.exe
#   --datos-usuario); una actualización vuelve a esa carpeta y conserva los datos; el programa,
#   arrancado como dice la entrada del menú, abre los datos de su carpeta; el desinstalador de
#   la entrada quita lo instalado y deja los datos byte a byte;
# - para el usuario actual: en su carpeta de programas, con la entrada en HKCU; arrancado desde
#   su entrada del menú, abre los datos de %LOCALAPPDATA%\ConsultaCedulas; al desinstalar, esos
#   datos quedan como estaban;
# - Wine no escribe nada en la carpeta personal (ni menús ni iconos).
# Uso: Prueba_Paquetes_Windows.sh COMPILACION CARPETA_EJECUTABLE GENERAR_DATOS.exe VERSION LOCALES
set -euo pipefail
# shellcheck source=SCRIPTDIR/../../tests/comun/Pantalla_Virtual.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/comun/Pantalla_Virtual.sh"
# shellcheck source=SCRIPTDIR/../../tests/comun/Wine_Pruebas.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/comun/Wine_Pruebas.sh"
# shellcheck source=SCRIPTDIR/../../tests/comun/Reintento_Wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/comun/Reintento_Wine.sh"
leer_acceso="$(dirname "${BASH_SOURCE[0]}")/Leer_Acceso_Directo.py"

compilacion=$1
programa=$2
generador=$3
version=$4
locales=$5

Abrir_Trabajo
export HOME="$trabajo/casa"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir "$HOME"
Arrancar_Pantalla 1024x768
Abrir_Wine "$locales"
# Los datos que la prueba deje junto al ejecutable compilado se quitan al salir.
creados=()
trap 'rm -f "${creados[@]}"; Parar_Wine; Limpiar' EXIT

archivos() { (cd "$1" && find . -type f | sed 's|^\./||' | sort); }
huellas() { (cd "$1" && sha256sum Todo.dat Ubica.txt); }
generar() { Wine "$generador" --fichas 1000 --lineas 100 "$(Ruta_Windows "$1")" >/dev/null; }
# La ruta del anfitrión de una carpeta de Windows dada por su variable de entorno.
carpeta_windows() { Ruta_Anfitrion "$(Wine cmd /c echo "%$1%" | tr -d '\r')"; }
contenido=$(printf '%s\n' ConsultaCedulas.exe GPL-3.txt LEEME.txt LGPL-3.txt LICENCIA.txt \
    LICENCIAS.txt verificar_datos.exe consultacedulas-buscar.exe | sort)
instalados=$(printf '%s\n' "$contenido" Uninstall.exe | sort)

if [[ ! -e $programa/Todo.dat && ! -e $programa/Ubica.txt ]]; then
    generar "$programa" || Fallo "generar_datos.exe no creó los datos"
    creados=("$programa/Todo.dat" "$programa/Ubica.txt")
fi

# --- Dos veces los paquetes, en dos carpetas: iguales byte a byte
export SOURCE_DATE_EPOCH=1767225600
nombre="ConsultaCedulas-$version-windows-x64"
for carpeta in paquetes "otra vez"; do
    cpack --config "$compilacion/CPackConfig.cmake" -G "ZIP;NSIS" -B "$trabajo/$carpeta" \
        >/dev/null || Fallo "cpack no hizo los paquetes"
    [[ -f $trabajo/$carpeta/$nombre.zip && -f $trabajo/$carpeta/$nombre.exe ]] ||
        Fallo "faltan paquetes: $(ls "$trabajo/$carpeta")"
done
for paquete in "$nombre.zip" "$nombre.exe"; do
    cmp "$trabajo/paquetes/$paquete" "$trabajo/otra vez/$paquete" >&2 ||
        Fallo "$paquete cambia de una vez a otra"
done
instalador="$trabajo/paquetes/$nombre.exe"

# --- La información de versión del instalador: la del programa
version_instalador=$(
    /usr/bin/python3 - "$instalador" <<'FIN'
import sys
import pefile

pe = pefile.PE(sys.argv[1])
for info in getattr(pe, "FileInfo", [[]])[0]:
    for tabla in getattr(info, "StringTable", []):
        for clave, valor in sorted(tabla.entries.items()):
            print(f"{clave.decode()}={valor.decode()}")
for fijo in getattr(pe, "VS_FIXEDFILEINFO", []):
    print("Fija=%d.%d.%d.%d" % (fijo.ProductVersionMS >> 16, fijo.ProductVersionMS & 0xFFFF,
                                 fijo.ProductVersionLS >> 16, fijo.ProductVersionLS & 0xFFFF))
FIN
) || Fallo "no se pudo leer la información de versión del instalador"
for esperado in "CompanyName=Equipo de ConsultaCedulas" "ProductName=ConsultaCedulas" \
    "ProductVersion=$version" "FileVersion=$version" "Fija=$version.0"; do
    grep -qxF "$esperado" <<<"$version_instalador" ||
        Fallo "el instalador no tiene $esperado: $version_instalador"
done

# --- El .zip: la carpeta del programa sin datos; solo bibliotecas del sistema
unzip -q "$trabajo/paquetes/$nombre.zip" -d "$trabajo/zip" || Fallo "no se pudo abrir $nombre.zip"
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
generar "$portatil" || Fallo "generar_datos.exe no creó los datos junto al .zip"
informe=$(Wine "$portatil/verificar_datos.exe" "$(Ruta_Windows "$portatil")") ||
    Fallo "verificar_datos.exe del .zip falló: $informe"
[[ $informe == *"los registros están ordenados"* ]] || Fallo "informe inesperado: $informe"
# La búsqueda de consola del .zip: un programa de consola (subsistema 3) que, redirigido, escribe
# la página en UTF-8 junto a sus datos, y que sale con 1 si no puede escribirla.
buscar_exe=$portatil/consultacedulas-buscar.exe
cabecera=$(x86_64-w64-mingw32-objdump -p "$buscar_exe") || Fallo "objdump no leyó $buscar_exe"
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

# --- Apoyo del instalador
clave='Software\Microsoft\Windows\CurrentVersion\Uninstall\ConsultaCedulas'
# El instalador sin preguntas con los Argumentos dados; /D= va al final y sin comillas, como se
# escribe en Windows: con cmd, la línea llega tal cual.
instalar() { con_wine "el instalador (/S $*)" cmd /c "$(Ruta_Windows "$instalador") /S $*"; }
# Una orden de Wine cuyo trabajo se comprueba después, y lo que deje en marcha; Que la nombra si
# falla.
#   con_wine QUE ORDEN [ARGUMENTOS...]
con_wine() {
    local que=$1 estado=0
    shift
    Wine "$@" || estado=$?
    wineserver -w
    ((estado == 0)) || Muerte_De_Wine "$estado" || Fallo "$que salió con el estado $estado"
}
# Los valores de la entrada de desinstalación en la Raiz (HKLM o HKCU), uno por línea y en orden:
# Nombre|REG_SZ|Texto o Nombre|REG_DWORD|Número; nada si no hay entrada. Se leen de lo que
# exporta reg (UTF-16): lo que escribe reg query va en la página de códigos de la consola.
entrada() {
    local exportado="$trabajo/entrada.reg" linea valor
    rm -f "$exportado"
    Wine reg export "$1\\$clave" "$(Ruta_Windows "$exportado")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$exportado" | tr -d '\r' | while IFS= read -r linea; do
        if [[ $linea =~ ^\"([^\"]+)\"=dword:([0-9a-f]{8})$ ]]; then
            echo "${BASH_REMATCH[1]}|REG_DWORD|$((16#${BASH_REMATCH[2]}))"
        elif [[ $linea =~ ^\"([^\"]+)\"=\"(.*)\"$ ]]; then
            valor=${BASH_REMATCH[2]//\\\"/\"}
            echo "${BASH_REMATCH[1]}|REG_SZ|${valor//\\\\/\\}"
        elif [[ $linea == \"* ]]; then
            echo "$linea"
        fi
    done | sort
}
# Comprueba la entrada de la Raiz para una instalación en Carpeta (del anfitrión) con la
# modalidad dada (AllUsers o CurrentUser). El tamaño estimado, en KiB, es el de lo instalado.
comprobar_entrada() {
    local raiz=$1 carpeta=$2 modalidad=$3 ventanas valores tamano kib
    ventanas=$(Ruta_Windows "$carpeta")
    valores=$(entrada "$raiz")
    local esperados=(
        "DisplayIcon|REG_SZ|$ventanas\\ConsultaCedulas.exe"
        "DisplayName|REG_SZ|ConsultaCedulas"
        "DisplayVersion|REG_SZ|$version"
        "InstallLocation|REG_SZ|$ventanas"
        "NoModify|REG_DWORD|1"
        "NoRepair|REG_DWORD|1"
        "Publisher|REG_SZ|Equipo de ConsultaCedulas"
        "QuietUninstallString|REG_SZ|\"$ventanas\\Uninstall.exe\" /$modalidad /S"
        "UninstallString|REG_SZ|\"$ventanas\\Uninstall.exe\" /$modalidad"
    )
    [[ $(grep -v '^EstimatedSize|' <<<"$valores") == "$(printf '%s\n' "${esperados[@]}")" ]] ||
        Fallo "la entrada de $raiz es otra: $valores"
    tamano=$(sed -n 's/^EstimatedSize|REG_DWORD|//p' <<<"$valores")
    [[ -n $tamano ]] || Fallo "EstimatedSize no es un número en $raiz: $valores"
    kib=$(($(cd "$carpeta" && xargs cat <<<"$contenido" | wc -c) / 1024))
    ((tamano > kib * 9 / 10 && tamano < kib * 11 / 10)) ||
        Fallo "EstimatedSize es $tamano KiB; lo instalado, $kib KiB"
}
# Arranca lo que dice el Acceso directo del menú Inicio (destino y argumentos, que deben ser
# Programa y --datos-usuario), espera la ventana con el contador escrito y la cierra.
abrir_desde_menu() {
    local acceso=$1 destino=$2 leido
    leido=$(/usr/bin/python3 "$leer_acceso" "$acceso") || Fallo "no se pudo leer $acceso"
    [[ $leido == "$(Ruta_Windows "$destino")"$'\n--datos-usuario' ]] ||
        Fallo "la entrada del menú Inicio arranca: $leido"
    Arrancar_Programa_Windows "$(head -n1 <<<"$leido")" "$(tail -n1 <<<"$leido")"
    Esperar_Principal 30 || Fallo "no apareció la ventana principal: $(cat "$trabajo/programa.log")"
    Esperar 20 Contador_Escrito instalado 159x19+161+9 || Fallo "el programa no escribió el contador"
    xdotool mousemove --window "$ventana" $((WIDTH - 22)) 419 click 1
    Esperar_Fin 20 || Fallo "el programa instalado no terminó al cerrar"
    ((estado == 0)) || Fallo "el programa terminó con estado $estado: $(cat "$trabajo/programa.log")"
    wineserver -w
}
# Desinstala sin preguntas con la orden que la entrada de la Raiz da para ello: "PROGRAMA"
# ARGUMENTOS (Wine pondría otras comillas a la línea entera pasada a cmd).
desinstalar() {
    local orden argumentos
    orden=$(entrada "$1" | sed -n 's/^QuietUninstallString|REG_SZ|//p')
    [[ $orden =~ ^\"([^\"]+)\"\ (.*)$ ]] || Fallo "orden de desinstalación en $1: $orden"
    read -r -a argumentos <<<"${BASH_REMATCH[2]}"
    con_wine "el desinstalador ($orden)" "${BASH_REMATCH[1]}" "${argumentos[@]}"
}

# --- Para todos los usuarios, en una carpeta con un espacio y un acento
destino="$trabajo/Carpeta con espacio y Peña"
menu_todos="$(carpeta_windows ProgramData)/Microsoft/Windows/Start Menu/Programs/ConsultaCedulas.lnk"
instalar /AllUsers "/D=$(Ruta_Windows "$destino")"
[[ $(archivos "$destino") == "$instalados" ]] ||
    Fallo "la carpeta instalada tiene: $(archivos "$destino" | tr '\n' ' ')"
comprobar_entrada HKLM "$destino" AllUsers
[[ -z $(entrada HKCU) ]] || Fallo "la instalación para todos dejó una entrada en HKCU"

# Los datos se generan en otra carpeta y se copian, como haría el usuario.
mkdir "$trabajo/datos"
generar "$trabajo/datos" || Fallo "generar_datos.exe no creó los datos del usuario"
cp "$trabajo/datos/Todo.dat" "$trabajo/datos/Ubica.txt" "$destino/"
antes=$(huellas "$destino")

# La actualización, sin carpeta: vuelve a la de la instalación anterior.
instalar /AllUsers
[[ $(archivos "$destino") == "$(printf '%s\n' "$instalados" Todo.dat Ubica.txt | sort)" ]] ||
    Fallo "tras actualizar, la carpeta tiene: $(archivos "$destino" | tr '\n' ' ')"
[[ ! -e "$(carpeta_windows ProgramW6432)/ConsultaCedulas" ]] ||
    Fallo "la actualización fue a Archivos de programa"
[[ $(huellas "$destino") == "$antes" ]] || Fallo "los datos cambiaron al actualizar"
comprobar_entrada HKLM "$destino" AllUsers

# Sin datos del usuario, la entrada del menú abre los de la carpeta del programa.
abrir_desde_menu "$menu_todos" "$destino/ConsultaCedulas.exe"

desinstalar HKLM
[[ $(archivos "$destino") == "$(printf '%s\n' Todo.dat Ubica.txt)" ]] ||
    Fallo "tras desinstalar quedan: $(archivos "$destino" | tr '\n' ' ')"
[[ $(huellas "$destino") == "$antes" ]] || Fallo "los datos cambiaron al desinstalar"
[[ ! -e $menu_todos ]] || Fallo "la entrada del menú Inicio sigue ahí"
[[ -z $(entrada HKLM) ]] || Fallo "la entrada de desinstalación sigue en HKLM"

# --- Para el usuario actual, con los datos en su carpeta de datos
locales_usuario=$(carpeta_windows LOCALAPPDATA)
propia="$locales_usuario/Programs/ConsultaCedulas"
datos_usuario="$locales_usuario/ConsultaCedulas"
menu_usuario="$(carpeta_windows APPDATA)/Microsoft/Windows/Start Menu/Programs/ConsultaCedulas.lnk"
instalar /CurrentUser
[[ $(archivos "$propia") == "$instalados" ]] ||
    Fallo "la instalación para el usuario tiene: $(archivos "$propia" | tr '\n' ' ')"
comprobar_entrada HKCU "$propia" CurrentUser
[[ -z $(entrada HKLM) ]] || Fallo "la instalación para el usuario dejó una entrada en HKLM"

mkdir -p "$datos_usuario"
cp "$trabajo/datos/Todo.dat" "$trabajo/datos/Ubica.txt" "$datos_usuario/"
abrir_desde_menu "$menu_usuario" "$propia/ConsultaCedulas.exe"

desinstalar HKCU
[[ ! -e $propia && ! -e $menu_usuario ]] || Fallo "la desinstalación para el usuario dejó restos"
[[ -z $(entrada HKCU) ]] || Fallo "la entrada de desinstalación sigue en HKCU"
[[ $(huellas "$datos_usuario") == "$antes" ]] || Fallo "los datos del usuario cambiaron"

restos=$(find "$HOME" -mindepth 1)
[[ -z $restos ]] || Fallo "Wine escribió en la carpeta personal: $restos"
echo "Paquetes de Windows probados: $nombre.zip y $nombre.exe"
