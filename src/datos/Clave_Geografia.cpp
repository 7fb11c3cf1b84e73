/*
 * Computes the packed key from a record's three code bytes or from its hyphenated text, so that
 * both forms of one code meet in the same number.
 */
#include "Clave_Geografia.h"

#include <array>

namespace Clave_Geografia {

namespace {

constexpr std::uint64_t Potencias_De_Diez[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

std::size_t Cifras_Del_Byte(std::uint8_t Byte) {
    return Byte >= 100 ? 3 : 2;
}

} // namespace

std::uint64_t De_Ficha(const TFicha& Ficha) {
    const std::size_t Cifras_Segundo = Cifras_Del_Byte(Ficha.Codigo[1]);
    const std::size_t Cifras_Tercero = Cifras_Del_Byte(Ficha.Codigo[2]);
    const std::size_t Cifras = Cifras_Del_Byte(Ficha.Codigo[0]) + Cifras_Segundo + Cifras_Tercero;
    // Bytes 1, 2, 103 read as 01, 02, 103: seven digits, 1 × 100000 + 2 × 1000 + 103 = 102103.
    const std::uint64_t Valor =
        Ficha.Codigo[0] * Potencias_De_Diez[Cifras_Segundo + Cifras_Tercero] +
        Ficha.Codigo[1] * Potencias_De_Diez[Cifras_Tercero] + Ficha.Codigo[2];
    return Detalle::Empaquetar(Cifras, Valor);
}

std::uint64_t Del_Codigo_Texto(std::string_view Codigo_Texto) {
    // Del_Campo loads eight bytes even for a six-digit code, hence the zero-filled spare room.
    std::array<char, Bytes_Legibles> Cifras{};
    std::size_t Total = 0;
    for (const char Letra : Codigo_Texto) {
        if (Letra == '-') {
            continue;
        }
        if (Total == Maximo_Cifras) {
            return 0;
        }
        Cifras[Total++] = Letra;
    }
    return Del_Campo({Cifras.data(), Total});
}

} // namespace Clave_Geografia
