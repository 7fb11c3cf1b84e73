#!/usr/bin/python3
"""Llena el directorio de la configuración de carga de un .exe de 64 bits recién enlazado.

    fijar_configuracion_carga.py PROGRAMA.exe

El enlazador de mingw (binutils 2.40) deja en la imagen la estructura _load_config_used pero no
llena la entrada del directorio de datos que la señala, y el cargador de Windows solo la lee por
esa entrada. Se busca el símbolo en la tabla de símbolos del .exe, se escribe su lugar y su tamaño
en la entrada y la suma de comprobación de la cabecera, y se vuelve a leer para comprobarlo. Sale
con 1, sin tocar nada, si el .exe no es PE32+ o no tiene el símbolo.
"""
import array
import struct
import sys

SIMBOLO = b"_load_config_used"
ENTRADA_CONFIGURACION_CARGA = 10


class ErrorImagen(Exception):
    pass


def leer(formato, datos, lugar):
    return struct.unpack_from("<" + formato, datos, lugar)


class Imagen:
    """Las partes de la cabecera PE que hacen falta."""

    def __init__(self, datos):
        if datos[:2] != b"MZ":
            raise ErrorImagen("no es un ejecutable de Windows")
        (lugar_pe,) = leer("I", datos, 0x3C)
        if datos[lugar_pe:lugar_pe + 4] != b"PE\0\0":
            raise ErrorImagen("no es un ejecutable de Windows")
        coff = lugar_pe + 4
        (self.secciones_total,) = leer("H", datos, coff + 2)
        self.lugar_simbolos, self.simbolos_total = leer("II", datos, coff + 8)
        (tamano_opcional,) = leer("H", datos, coff + 16)
        self.opcional = coff + 20
        if leer("H", datos, self.opcional)[0] != 0x20B:
            raise ErrorImagen("no es una imagen PE32+ (64 bits)")
        self.lugar_suma = self.opcional + 64
        (entradas,) = leer("I", datos, self.opcional + 108)
        if entradas <= ENTRADA_CONFIGURACION_CARGA:
            raise ErrorImagen("la cabecera no tiene entrada de configuración de carga")
        self.lugar_entrada = self.opcional + 112 + 8 * ENTRADA_CONFIGURACION_CARGA
        tabla = self.opcional + tamano_opcional
        self.secciones = [leer("IIII", datos, tabla + 40 * i + 8)
                          for i in range(self.secciones_total)]

    def simbolo(self, datos, nombre):
        """(sección, valor) del símbolo en la tabla COFF del .exe."""
        if self.lugar_simbolos == 0:
            raise ErrorImagen("el ejecutable no tiene tabla de símbolos")
        cadenas = self.lugar_simbolos + 18 * self.simbolos_total
        indice = 0
        while indice < self.simbolos_total:
            lugar = self.lugar_simbolos + 18 * indice
            corto = datos[lugar:lugar + 8]
            if corto[:4] == b"\0\0\0\0":
                (desde,) = leer("I", datos, lugar + 4)
                texto = datos[cadenas + desde:datos.index(b"\0", cadenas + desde)]
            else:
                texto = corto.rstrip(b"\0")
            valor, seccion = leer("Ih", datos, lugar + 8)
            if texto == nombre and seccion > 0:
                return seccion, valor
            indice += 1 + datos[lugar + 17]
        raise ErrorImagen("no se encuentra el símbolo " + nombre.decode())

    def lugar_en_archivo(self, direccion):
        for tamano_virtual, virtual, tamano_crudo, crudo in self.secciones:
            if virtual <= direccion < virtual + max(tamano_virtual, tamano_crudo):
                return crudo + direccion - virtual
        raise ErrorImagen("la dirección 0x%x no está en ninguna sección" % direccion)


def suma_comprobacion(datos):
    """La suma de la cabecera PE (con su campo a cero): las palabras de 16 bits sumadas con
    acarreo circular, más el tamaño del archivo."""
    palabras = array.array("H", datos + b"\0" * (len(datos) % 2))
    if sys.byteorder != "little":
        palabras.byteswap()
    suma = sum(palabras)
    while suma >> 16:
        suma = (suma & 0xFFFF) + (suma >> 16)
    return (suma + len(datos)) & 0xFFFFFFFF


def entrada_esperada(datos):
    imagen = Imagen(datos)
    seccion, valor = imagen.simbolo(datos, SIMBOLO)
    direccion = imagen.secciones[seccion - 1][1] + valor
    (tamano,) = leer("I", datos, imagen.lugar_en_archivo(direccion))
    return imagen, direccion, tamano


def main(argumentos):
    if len(argumentos) != 1:
        print("Uso: fijar_configuracion_carga.py PROGRAMA.exe", file=sys.stderr)
        return 2
    ruta = argumentos[0]
    try:
        with open(ruta, "rb") as archivo:
            datos = bytearray(archivo.read())
        imagen, direccion, tamano = entrada_esperada(datos)
        struct.pack_into("<II", datos, imagen.lugar_entrada, direccion, tamano)
        struct.pack_into("<I", datos, imagen.lugar_suma, 0)
        struct.pack_into("<I", datos, imagen.lugar_suma, suma_comprobacion(bytes(datos)))
        with open(ruta, "r+b") as archivo:
            archivo.write(datos)
        with open(ruta, "rb") as archivo:
            escrito = archivo.read()
        if leer("II", escrito, imagen.lugar_entrada) != (direccion, tamano):
            raise ErrorImagen("la entrada no quedó escrita")
    except (OSError, ErrorImagen) as error:
        print("fijar_configuracion_carga: %s: %s" % (ruta, error), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
