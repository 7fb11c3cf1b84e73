/*
 * Splits a key by recursion into three parts, trying two and then three digits for each, and sets
 * the bit of every code whose parts use up the whole key.
 */
#include "Conjunto_Codigos.h"

#include <cstddef>

namespace {

constexpr std::size_t Partes = 3;

// El byte que escribe Parte ("07" → 7, "100" → 100), o -1 si Codigo_Texto no la escribiría.
int Byte_De_Parte(std::string_view Parte) {
    int Valor = 0;
    for (const char Cifra : Parte) {
        if (Cifra < '0' || Cifra > '9') {
            return -1;
        }
        Valor = Valor * 10 + (Cifra - '0');
    }
    // "099" is rejected and "99" accepted, so each byte has a single spelling.
    const bool Escrita_Asi = Parte.size() == 2 ? Valor < 100 : Valor >= 100 && Valor <= 255;
    return Escrita_Asi ? Valor : -1;
}

void Poner_Desde(std::string_view Resto, std::size_t Parte, std::uint32_t Codigo,
                 TConjunto_Codigos& Conjunto) {
    if (Parte == Partes) {
        if (Resto.empty()) {
            Conjunto.Poner(Codigo);
        }
        return;
    }
    for (const std::size_t Cifras : {std::size_t{2}, std::size_t{3}}) {
        if (Resto.size() < Cifras) {
            return;
        }
        const int Byte = Byte_De_Parte(Resto.substr(0, Cifras));
        if (Byte >= 0) {
            // Earlier bytes move up as each part is added: 1, 2, 3 becomes 0x010203, the same
            // order that Valor gives.
            Poner_Desde(Resto.substr(Cifras), Parte + 1,
                        Codigo << 8 | static_cast<std::uint32_t>(Byte), Conjunto);
        }
    }
}

} // namespace

void Poner_Codigos_De_Clave(std::string_view Clave, TConjunto_Codigos& Conjunto) {
    Poner_Desde(Clave, 0, 0, Conjunto);
}
