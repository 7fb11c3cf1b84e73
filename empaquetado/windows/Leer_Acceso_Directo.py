#!/usr/bin/env python3
"""Escribe el destino y los argumentos de un acceso directo de Windows (.lnk), una línea cada uno.

Uso: Leer_Acceso_Directo.py ACCESO.lnk
Lee la ruta local de LinkInfo (la ancha si está, si no la de la página de códigos) y, de las
cadenas que siguen, los argumentos. Sale con 1 si el archivo no es un acceso directo.
"""
import struct
import sys

CABECERA = 0x4C
CON_LISTA_ID, CON_INFO, CON_NOMBRE, CON_RUTA_RELATIVA = 0x1, 0x2, 0x4, 0x8
CON_CARPETA, CON_ARGUMENTOS, ANCHO = 0x10, 0x20, 0x80


def cadena_terminada(datos, inicio, ancha):
    if ancha:
        fin = inicio
        while datos[fin : fin + 2] != b"\0\0":
            if fin >= len(datos):
                raise ValueError("cadena sin terminar")
            fin += 2
        return datos[inicio:fin].decode("utf-16-le")
    return datos[inicio : datos.index(b"\0", inicio)].decode("cp1252")


def leer(datos):
    if len(datos) < CABECERA or struct.unpack_from("<I", datos)[0] != CABECERA:
        raise ValueError("no es un acceso directo")
    (banderas,) = struct.unpack_from("<I", datos, 0x14)
    lugar = CABECERA
    if banderas & CON_LISTA_ID:
        lugar += 2 + struct.unpack_from("<H", datos, lugar)[0]
    destino = ""
    if banderas & CON_INFO:
        tamano, cabecera, _, _, local, _, sufijo = struct.unpack_from("<7I", datos, lugar)
        if cabecera >= 0x24:
            local_ancha, sufijo_ancho = struct.unpack_from("<2I", datos, lugar + 0x1C)
            destino = cadena_terminada(datos, lugar + local_ancha, True)
            destino += cadena_terminada(datos, lugar + sufijo_ancho, True)
        else:
            destino = cadena_terminada(datos, lugar + local, False)
            destino += cadena_terminada(datos, lugar + sufijo, False)
        lugar += tamano
    argumentos = ""
    for bandera in (CON_NOMBRE, CON_RUTA_RELATIVA, CON_CARPETA, CON_ARGUMENTOS):
        if not banderas & bandera:
            continue
        (letras,) = struct.unpack_from("<H", datos, lugar)
        lugar += 2
        largo = letras * 2 if banderas & ANCHO else letras
        texto = datos[lugar : lugar + largo]
        lugar += largo
        if bandera == CON_ARGUMENTOS:
            # Algunos escritores cuentan también el nulo del final.
            argumentos = texto.decode("utf-16-le" if banderas & ANCHO else "cp1252").rstrip("\0")
    return destino, argumentos


def main():
    with open(sys.argv[1], "rb") as archivo:
        datos = archivo.read()
    try:
        destino, argumentos = leer(datos)
    except (ValueError, struct.error) as error:
        print(f"{sys.argv[1]}: {error}", file=sys.stderr)
        return 1
    print(destino)
    print(argumentos)
    return 0


if __name__ == "__main__":
    sys.exit(main())
