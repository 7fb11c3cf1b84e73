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


def Marcas_De_Carga(Ruta):
    """DependentLoadFlags de la imagen, o None si no tiene configuración de carga."""
    Imagen = pefile.PE(Ruta, fast_load=True)
    Imagen.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG"]])
    Configuracion = getattr(Imagen, "DIRECTORY_ENTRY_LOAD_CONFIG", None)
    if Configuracion is None:
        return None
    # Las cabeceras de Debian 12 (y pefile 2023) llaman Reserved1 al campo.
    Campos = Configuracion.struct
    return getattr(Campos, "DependentLoadFlags", getattr(Campos, "Reserved1", None))


def Fallo_De(Ruta):
    Marcas = Marcas_De_Carga(Ruta)
    if Marcas is None:
        return "sin configuración de carga"
    if not Marcas & LOAD_LIBRARY_SEARCH_SYSTEM32:
        return "DependentLoadFlags = 0x%x, sin LOAD_LIBRARY_SEARCH_SYSTEM32" % Marcas
    return None


def main(Lista, Strip):
    with open(Lista, encoding="utf-8") as Archivo:
        Ejecutables = [Linea.strip() for Linea in Archivo if Linea.strip()]
    if not any(os.path.basename(Ruta) == "ConsultaCedulas.exe" for Ruta in Ejecutables):
        print("FALLO: ConsultaCedulas.exe no está en la lista de ejecutables", file=sys.stderr)
        return 1
    Fallos = []
    with tempfile.TemporaryDirectory() as Trabajo:
        for Ruta in Ejecutables:
            Despojado = os.path.join(Trabajo, os.path.basename(Ruta))
            subprocess.run([Strip, "--strip-all", "-o", Despojado, Ruta], check=True)
            for Cual, Archivo in (("", Ruta), (" (despojado)", Despojado)):
                Fallo = Fallo_De(Archivo)
                if Fallo:
                    Fallos.append("%s%s: %s" % (Ruta, Cual, Fallo))
            os.remove(Despojado)
    for Fallo in Fallos:
        print("FALLO:", Fallo, file=sys.stderr)
    print("%d ejecutables leídos, %d fallos" % (len(Ejecutables), len(Fallos)))
    return 1 if Fallos else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print("Uso: Prueba_Configuracion_Carga.py LISTA STRIP", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
