/*
 * Makes the records, data files and expected texts for the navigation tests, and reads back what
 * the fake window shows. Numbers follow from the index, so the expected column of a page can be
 * worked out without reading the file. Records become bytes first and then go to the fixture's
 * temporary folder, from which the navigation starts.
 */
#include "Prueba_Navegacion.h"

#include "Error_Entrada_Salida.h"

TFicha Ficha_Con(std::int32_t Numero, std::array<std::uint8_t, 3> Codigo) {
    TFicha Ficha;
    Ficha.Codigo = Codigo;
    Ficha.Numero = Numero;
    return Ficha;
}

std::vector<TFicha> Fichas_Decenas(int Cantidad, int Suma) {
    std::vector<TFicha> Fichas;
    for (int Indice = 0; Indice < Cantidad; ++Indice) {
        Fichas.push_back(Ficha_Con(10 * Indice + Suma));
    }
    return Fichas;
}

std::vector<std::string> Cedulas_Esperadas(int Desde, int Cantidad, int Suma) {
    // The list has one entry for each row below the header, and those past Cantidad stay empty, so
    // a short page can be compared whole. Cantidad must not exceed that size.
    std::vector<std::string> Textos(Filas_Con_Cabecera - 1);
    for (int Fila = 0; Fila < Cantidad; ++Fila) {
        const int Numero = 10 * (Desde + Fila) + Suma;
        // A number 0 is expected as a blank cell: Desde 0 and Suma 0 give "", "10", "20".
        Textos[Fila] = Numero == 0 ? "" : std::to_string(Numero);
    }
    return Textos;
}

void Esperar_Error(const std::function<void()>& Orden, int Numero) {
    try {
        Orden();
        ADD_FAILURE() << "no lanzó el error de E/S " << Numero;
    } catch (const TError_Entrada_Salida& Error) {
        EXPECT_EQ(Error.Numero(), Numero) << Error.what();
    }
}

// Cada ficha en sus 8 bytes: código, byte reservado y número little-endian.
void TPrueba_Navegacion::Escribir_Fichas(const std::vector<TFicha>& Fichas,
                                         const std::string& Nombre) const {
    std::string Bytes;
    for (const TFicha& Ficha : Fichas) {
        const auto Numero = static_cast<std::uint32_t>(Ficha.Numero);
        Bytes += {static_cast<char>(Ficha.Codigo[0]), static_cast<char>(Ficha.Codigo[1]),
                  static_cast<char>(Ficha.Codigo[2]), static_cast<char>(Ficha.Reservado)};
        for (int Byte = 0; Byte < 4; ++Byte) {
            // The lowest byte goes first: 12345 is 0x3039 and is written as 39 30 00 00.
            Bytes += static_cast<char>((Numero >> (8 * Byte)) & 0xFF);
        }
    }
    Escribir_Archivo(Nombre, Bytes);
}

void TPrueba_Navegacion::Escribir_Archivo(const std::string& Nombre,
                                          std::string_view Contenido) const {
    Carpeta.Escribir(Nombre, Contenido);
}

std::vector<std::string> TPrueba_Navegacion::Textos_Fila(int Fila) const {
    std::vector<std::string> Textos;
    for (int Columna = 0; Columna < Columnas; ++Columna) {
        Textos.push_back(Ventana.Celda(Columna, Fila).Texto);
    }
    return Textos;
}

std::vector<std::string> TPrueba_Navegacion::Cedulas() const {
    std::vector<std::string> Textos;
    // Row 0 is the header; skipping it gives the same length as Cedulas_Esperadas.
    for (int Fila = 1; Fila < Filas_Con_Cabecera; ++Fila) {
        Textos.push_back(Ventana.Celda(0, Fila).Texto);
    }
    return Textos;
}
