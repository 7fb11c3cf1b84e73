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


class TError_Imagen(Exception):
    pass


def Leer(Formato, Datos, Lugar):
    return struct.unpack_from("<" + Formato, Datos, Lugar)


class TImagen:
    """Las partes de la cabecera PE que hacen falta."""

    def __init__(self, Datos):
        if Datos[:2] != b"MZ":
            raise TError_Imagen("no es un ejecutable de Windows")
        (Lugar_Pe,) = Leer("I", Datos, 0x3C)
        if Datos[Lugar_Pe:Lugar_Pe + 4] != b"PE\0\0":
            raise TError_Imagen("no es un ejecutable de Windows")
        Coff = Lugar_Pe + 4
        (self.Secciones_Total, self.Lugar_Simbolos, self.Simbolos_Total,
         Tamano_Opcional) = (Leer("H", Datos, Coff + 2)[0], *Leer("II", Datos, Coff + 8),
                             Leer("H", Datos, Coff + 16)[0])
        self.Opcional = Coff + 20
        if Leer("H", Datos, self.Opcional)[0] != 0x20B:
            raise TError_Imagen("no es una imagen PE32+ (64 bits)")
        self.Lugar_Suma = self.Opcional + 64
        (Entradas,) = Leer("I", Datos, self.Opcional + 108)
        if Entradas <= ENTRADA_CONFIGURACION_CARGA:
            raise TError_Imagen("la cabecera no tiene entrada de configuración de carga")
        self.Lugar_Entrada = self.Opcional + 112 + 8 * ENTRADA_CONFIGURACION_CARGA
        Tabla = self.Opcional + Tamano_Opcional
        self.Secciones = [Leer("IIII", Datos, Tabla + 40 * I + 8)
                          for I in range(self.Secciones_Total)]

    def Simbolo(self, Datos, Nombre):
        """(sección, valor) del símbolo en la tabla COFF del .exe."""
        if self.Lugar_Simbolos == 0:
            raise TError_Imagen("el ejecutable no tiene tabla de símbolos")
        Cadenas = self.Lugar_Simbolos + 18 * self.Simbolos_Total
        Indice = 0
        while Indice < self.Simbolos_Total:
            Lugar = self.Lugar_Simbolos + 18 * Indice
            Corto = Datos[Lugar:Lugar + 8]
            if Corto[:4] == b"\0\0\0\0":
                (Desde,) = Leer("I", Datos, Lugar + 4)
                Texto = Datos[Cadenas + Desde:Datos.index(b"\0", Cadenas + Desde)]
            else:
                Texto = Corto.rstrip(b"\0")
            Valor, Seccion = Leer("Ih", Datos, Lugar + 8)
            if Texto == Nombre and Seccion > 0:
                return Seccion, Valor
            Indice += 1 + Datos[Lugar + 17]
        raise TError_Imagen("no se encuentra el símbolo " + Nombre.decode())

    def Lugar_En_Archivo(self, Direccion):
        for Tamano_Virtual, Virtual, Tamano_Crudo, Crudo in self.Secciones:
            if Virtual <= Direccion < Virtual + max(Tamano_Virtual, Tamano_Crudo):
                return Crudo + Direccion - Virtual
        raise TError_Imagen("la dirección 0x%x no está en ninguna sección" % Direccion)


def Suma_Comprobacion(Datos):
    """La suma de la cabecera PE (con su campo a cero): las palabras de 16 bits sumadas con
    acarreo circular, más el tamaño del archivo."""
    Palabras = array.array("H", Datos + b"\0" * (len(Datos) % 2))
    if sys.byteorder != "little":
        Palabras.byteswap()
    Suma = sum(Palabras)
    while Suma >> 16:
        Suma = (Suma & 0xFFFF) + (Suma >> 16)
    return (Suma + len(Datos)) & 0xFFFFFFFF


def Entrada_Esperada(Datos):
    Imagen = TImagen(Datos)
    Seccion, Valor = Imagen.Simbolo(Datos, SIMBOLO)
    Direccion = Imagen.Secciones[Seccion - 1][1] + Valor
    (Tamano,) = Leer("I", Datos, Imagen.Lugar_En_Archivo(Direccion))
    return Imagen, Direccion, Tamano


def main(Argumentos):
    if len(Argumentos) != 1:
        print("Uso: fijar_configuracion_carga.py PROGRAMA.exe", file=sys.stderr)
        return 2
    Ruta = Argumentos[0]
    try:
        with open(Ruta, "rb") as Archivo:
            Datos = bytearray(Archivo.read())
        Imagen, Direccion, Tamano = Entrada_Esperada(Datos)
        struct.pack_into("<II", Datos, Imagen.Lugar_Entrada, Direccion, Tamano)
        struct.pack_into("<I", Datos, Imagen.Lugar_Suma, 0)
        struct.pack_into("<I", Datos, Imagen.Lugar_Suma, Suma_Comprobacion(bytes(Datos)))
        with open(Ruta, "r+b") as Archivo:
            Archivo.write(Datos)
        with open(Ruta, "rb") as Archivo:
            Escrito = Archivo.read()
        if Leer("II", Escrito, Imagen.Lugar_Entrada) != (Direccion, Tamano):
            raise TError_Imagen("la entrada no quedó escrita")
    except (OSError, TError_Imagen) as Error:
        print("fijar_configuracion_carga: %s: %s" % (Ruta, Error), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
