#include "Ficha.h"

#include <charconv>

TFicha Decodificar_Ficha(const unsigned char* Bytes) {
    TFicha Ficha;
    Ficha.Codigo = {Bytes[0], Bytes[1], Bytes[2]};
    Ficha.Reservado = Bytes[3];
    const std::uint32_t Sin_Signo =
        static_cast<std::uint32_t>(Bytes[4]) | static_cast<std::uint32_t>(Bytes[5]) << 8 |
        static_cast<std::uint32_t>(Bytes[6]) << 16 | static_cast<std::uint32_t>(Bytes[7]) << 24;
    // Desde C++20 la conversión a con signo es módulo 2^32: el complemento a dos del archivo.
    Ficha.Numero = static_cast<std::int32_t>(Sin_Signo);
    return Ficha;
}

std::string Codigo_Texto(const TFicha& Ficha) {
    std::string Texto;
    Texto.reserve(11);
    for (std::size_t Parte = 0; Parte < Ficha.Codigo.size(); ++Parte) {
        if (Parte > 0) {
            Texto += '-';
        }
        char Cifras[3];
        const auto Fin = std::to_chars(Cifras, Cifras + 3, Ficha.Codigo[Parte]).ptr;
        if (Fin - Cifras < 2) {
            Texto += '0';
        }
        Texto.append(Cifras, Fin);
    }
    return Texto;
}
