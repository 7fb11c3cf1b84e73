#include "Ficha.h"

#include <cstring>

std::string Codigo_Texto(const TFicha& Ficha) {
    return std::string(TTexto_Codigo(Ficha).Vista());
}

namespace {

// Cada byte de un código en decimal con al menos dos cifras, y cuántas son.
struct TParte_Codigo {
    std::array<char, 3> Cifras;
    std::uint8_t Longitud;
};

constexpr std::array<TParte_Codigo, 256> Partes_Codigo = [] {
    std::array<TParte_Codigo, 256> Partes{};
    for (int Byte = 0; Byte < 256; ++Byte) {
        TParte_Codigo& Parte = Partes[Byte];
        if (Byte >= 100) {
            Parte.Cifras[Parte.Longitud++] = static_cast<char>('0' + Byte / 100);
        }
        Parte.Cifras[Parte.Longitud++] = static_cast<char>('0' + Byte / 10 % 10);
        Parte.Cifras[Parte.Longitud++] = static_cast<char>('0' + Byte % 10);
    }
    return Partes;
}();

// Copia los cuatro bytes de la parte (lo que sobra lo pisa lo siguiente) y avanza.
char* Escribir_Parte(char* Salida, std::uint8_t Byte) {
    const TParte_Codigo& Parte = Partes_Codigo[Byte];
    std::memcpy(Salida, &Parte, sizeof Parte);
    return Salida + Parte.Longitud;
}

} // namespace

// Cada parte se escribe en su sitio, sin copias: leer de golpe bytes recién escritos sueltos
// detiene al procesador.
TTexto_Codigo::TTexto_Codigo(const TFicha& Ficha) {
    char* Fin = Escribir_Parte(Letras.data(), Ficha.Codigo[0]);
    *Fin++ = '-';
    Fin = Escribir_Parte(Fin, Ficha.Codigo[1]);
    *Fin++ = '-';
    Fin = Escribir_Parte(Fin, Ficha.Codigo[2]);
    Longitud = static_cast<std::size_t>(Fin - Letras.data());
}
