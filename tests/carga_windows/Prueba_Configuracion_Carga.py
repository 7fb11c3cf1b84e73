#!/usr/bin/python3
"""Cada ejecutable de Windows del proyecto pide que sus DLL se busquen solo en la carpeta del
sistema: la configuración de carga de la imagen, leída del archivo, existe y lleva
LOAD_LIBRARY_SEARCH_SYSTEM32 en DependentLoadFlags. También una copia despojada de sus símbolos
como la que entra en los paquetes. (Wine 8 no hace caso de esa marca: se lee del archivo.)

    Prueba_Configuracion_Carga.py LISTA STRIP

LISTA: un archivo con la ruta de un .exe por línea. STRIP: el strip de mingw.
"""
import os
import subprocess
import sys
import tempfile

import pefile

LOAD_LIBRARY_SEARCH_SYSTEM32 = 0x800


def marcas_de_carga(ruta):
    """DependentLoadFlags de la imagen, o None si no tiene configuración de carga."""
    imagen = pefile.PE(ruta, fast_load=True)
    imagen.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG"]])
    configuracion = getattr(imagen, "DIRECTORY_ENTRY_LOAD_CONFIG", None)
    if configuracion is None:
        return None
    # Las cabeceras de Debian 12 (y pefile 2023) llaman Reserved1 al campo.
    campos = configuracion.struct
    return getattr(campos, "DependentLoadFlags", getattr(campos, "Reserved1", None))


def fallo_de(ruta):
    marcas = marcas_de_carga(ruta)
    if marcas is None:
        return "sin configuración de carga"
    if not marcas & LOAD_LIBRARY_SEARCH_SYSTEM32:
        return "DependentLoadFlags = 0x%x, sin LOAD_LIBRARY_SEARCH_SYSTEM32" % marcas
    return None


def main(lista, strip):
    with open(lista, encoding="utf-8") as archivo:
        ejecutables = [linea.strip() for linea in archivo if linea.strip()]
    if not any(os.path.basename(ruta) == "ConsultaCedulas.exe" for ruta in ejecutables):
        print("FALLO: ConsultaCedulas.exe no está en la lista de ejecutables", file=sys.stderr)
        return 1
    fallos = []
    with tempfile.TemporaryDirectory() as trabajo:
        for ruta in ejecutables:
            despojado = os.path.join(trabajo, os.path.basename(ruta))
            subprocess.run([strip, "--strip-all", "-o", despojado, ruta], check=True)
            for cual, archivo in (("", ruta), (" (despojado)", despojado)):
                fallo = fallo_de(archivo)
                if fallo:
                    fallos.append("%s%s: %s" % (ruta, cual, fallo))
            os.remove(despojado)
    for fallo in fallos:
        print("FALLO:", fallo, file=sys.stderr)
    print("%d ejecutables leídos, %d fallos" % (len(ejecutables), len(fallos)))
    return 1 if fallos else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print("Uso: Prueba_Configuracion_Carga.py LISTA STRIP", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
