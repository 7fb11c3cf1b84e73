#include "Ficha.h"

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
    Codigo_Texto(Ficha, Texto);
    return Texto;
}

// Se escribe entero en un búfer propio (como mucho "255-255-255") y se añade de una vez.
void Codigo_Texto(const TFicha& Ficha, std::string& Destino) {
    char Texto[11];
    char* Fin = Texto;
    for (std::size_t Parte = 0; Parte < Ficha.Codigo.size(); ++Parte) {
        if (Parte > 0) {
            *Fin++ = '-';
        }
        const unsigned Byte = Ficha.Codigo[Parte];
        if (Byte >= 100) {
            *Fin++ = static_cast<char>('0' + Byte / 100);
        }
        *Fin++ = static_cast<char>('0' + Byte / 10 % 10);
        *Fin++ = static_cast<char>('0' + Byte % 10);
    }
    Destino.append(Texto, Fin);
}
