"""Los recursos del ejecutable de Windows: versión, icono y manifiesto, leídos del propio .exe.

Uso: Prueba_Recursos_Windows.py CONSULTACEDULAS.exe VERSIÓN
"""
import io
import struct
import sys
import xml.etree.ElementTree as ET

import pefile

EXE, VERSION = sys.argv[1], sys.argv[2]
fallos = []


def comprobar(cierto, texto):
    if not cierto:
        fallos.append(texto)


pe = pefile.PE(EXE)
comprobar(pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"],
          "no es un programa de ventanas")

# Información de versión: la del proyecto, en español, con acentos.
textos = {}
for info in getattr(pe, "FileInfo", [[]])[0]:
    if info.Key == b"StringFileInfo":
        for tabla in info.StringTable:
            comprobar(tabla.LangID == b"0C0A04B0", f"tabla de textos {tabla.LangID!r}")
            textos = {k.decode(): v.decode() for k, v in tabla.entries.items()}
comprobar(textos.get("ProductName") == "ConsultaCedulas", f"ProductName: {textos}")
comprobar(textos.get("ProductVersion") == VERSION, f"ProductVersion: {textos}")
comprobar(textos.get("FileVersion") == VERSION, f"FileVersion: {textos}")
comprobar(textos.get("OriginalFilename") == "ConsultaCedulas.exe", f"OriginalFilename: {textos}")
comprobar("cédula" in textos.get("FileDescription", ""), f"FileDescription: {textos}")
fijo = pe.VS_FIXEDFILEINFO[0]
numeros = [fijo.FileVersionMS >> 16, fijo.FileVersionMS & 0xFFFF, fijo.FileVersionLS >> 16]
comprobar(".".join(map(str, numeros)) == VERSION, f"FILEVERSION {numeros}")


def recursos(tipo):
    for entrada in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entrada.id == tipo:
            for nombre in entrada.directory.entries:
                for idioma in nombre.directory.entries:
                    datos = idioma.data.struct
                    yield nombre.id, pe.get_data(datos.OffsetToData, datos.Size)


# El grupo del icono: una imagen por lado, de 16 a 256 (un 0 es 256).
grupos = list(recursos(pefile.RESOURCE_TYPE["RT_GROUP_ICON"]))
comprobar(len(grupos) == 1, f"{len(grupos)} grupos de icono")
if grupos:
    _, grupo = grupos[0]
    _, tipo, cantidad = struct.unpack_from("<HHH", grupo)
    lados = sorted((struct.unpack_from("<B", grupo, 6 + 14 * i)[0] or 256) for i in range(cantidad))
    comprobar(tipo == 1 and lados[0] == 16 and lados[-1] == 256, f"lados del icono {lados}")
    iconos = dict(recursos(pefile.RESOURCE_TYPE["RT_ICON"]))
    comprobar(len(iconos) == cantidad, f"{len(iconos)} imágenes para {cantidad} entradas")
    comprobar(all(d.startswith(b"\x89PNG") for d in iconos.values()), "imágenes que no son PNG")

# El manifiesto del proceso (número 1): XML válido con lo que el programa necesita.
manifiestos = dict(recursos(pefile.RESOURCE_TYPE["RT_MANIFEST"]))
comprobar(list(manifiestos) == [1], f"manifiestos {list(manifiestos)}")
if 1 in manifiestos:
    raiz = ET.parse(io.BytesIO(manifiestos[1])).getroot()
    texto_de = {e.tag.split("}")[1]: (e.text or "") for e in raiz.iter()}
    nombres = [e.get("name") for e in raiz.iter() if e.tag.endswith("assemblyIdentity")]
    versiones = [e.get("version") for e in raiz.iter() if e.tag.endswith("assemblyIdentity")]
    comprobar("Microsoft.Windows.Common-Controls" in nombres, f"sin controles comunes: {nombres}")
    comprobar(f"{VERSION}.0" in versiones, f"versión del ensamblado {versiones}")
    comprobar(texto_de.get("dpiAwareness") == "PerMonitorV2", f"dpiAwareness {texto_de}")
    comprobar(texto_de.get("activeCodePage") == "UTF-8", f"activeCodePage {texto_de}")

for fallo in fallos:
    print("FALLO:", fallo)
sys.exit(1 if fallos else 0)
