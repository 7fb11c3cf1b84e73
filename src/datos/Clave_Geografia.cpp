#include "Clave_Geografia.h"

#include "Bytes_Marcados.h"

#include <array>

namespace Clave_Geografia {

namespace {

constexpr std::uint64_t Potencias_De_Diez[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

std::uint64_t Empaquetar(std::uint64_t Cifras, std::uint64_t Valor) {
    return Cifras << 32 | Valor;
}

std::size_t Cifras_Del_Byte(std::uint8_t Byte) {
    return Byte >= 100 ? 3 : 2;
}

// Si una parte de tres cifras, de valor Parte, sale de un byte: 99 se escribe "99", no "099".
bool Parte_Larga(std::uint64_t Parte) {
    return Parte >= 100 && Parte <= 255;
}

// Si Valor, de Cifras cifras, se puede partir en tres partes que escribe Codigo_Texto. Toda parte
// de dos cifras vale; las de tres, solo de 100 a 255.
bool Se_Parte(std::size_t Cifras, std::uint64_t Valor) {
    switch (Cifras) {
    case 6:
        return true;
    case 7: // 3+2+2, 2+3+2 o 2+2+3
        return Parte_Larga(Valor / 10000) || Parte_Larga(Valor / 100 % 1000) ||
               Parte_Larga(Valor % 1000);
    case 8: // 3+3+2, 3+2+3 o 2+3+3
        return (Parte_Larga(Valor / 100000) &&
                (Parte_Larga(Valor / 100 % 1000) || Parte_Larga(Valor % 1000))) ||
               (Parte_Larga(Valor / 1000 % 1000) && Parte_Larga(Valor % 1000));
    case 9:
        return Parte_Larga(Valor / 1000000) && Parte_Larga(Valor / 1000 % 1000) &&
               Parte_Larga(Valor % 1000);
    default:
        return false;
    }
}

constexpr std::uint64_t Sin_Valor = ~std::uint64_t{0};

// Valor decimal de las Cifras (1 a 8) primeras letras de Palabra, cargada con la primera letra en
// el byte bajo; Sin_Valor si alguna no es una cifra. Las ocho a la vez: primero se comprueban,
// luego se juntan de dos en dos, de cuatro en cuatro y de ocho en ocho.
std::uint64_t Valor_De_Palabra(std::uint64_t Palabra, std::size_t Cifras) {
    const std::uint64_t Mascara = ~std::uint64_t{0} >> (64 - 8 * Cifras);
    const std::uint64_t Digitos = (Palabra ^ Bytes_Marcados::Unos * '0') & Mascara;
    // Un byte que no es cifra tiene algún bit alto, o pasa de 9 y llega a 16 sumándole 6.
    if ((Digitos & 0xF0F0F0F0F0F0F0F0ull) != 0 ||
        ((Digitos + Bytes_Marcados::Unos * 6) & Bytes_Marcados::Unos * 0x10) != 0) {
        return Sin_Valor;
    }
    // Las cifras pasan a los bytes altos: delante quedan ceros, que no cambian el valor.
    std::uint64_t Valor = Digitos << (8 * (8 - Cifras));
    Valor = (Valor * 10 + (Valor >> 8)) & 0x00FF00FF00FF00FFull;
    Valor = (Valor * 100 + (Valor >> 16)) & 0x0000FFFF0000FFFFull;
    return (Valor * 10000 + (Valor >> 32)) & 0xFFFFFFFFull;
}

} // namespace

std::uint64_t De_Ficha(const TFicha& Ficha) {
    const std::size_t Cifras_Segundo = Cifras_Del_Byte(Ficha.Codigo[1]);
    const std::size_t Cifras_Tercero = Cifras_Del_Byte(Ficha.Codigo[2]);
    const std::size_t Cifras = Cifras_Del_Byte(Ficha.Codigo[0]) + Cifras_Segundo + Cifras_Tercero;
    const std::uint64_t Valor =
        Ficha.Codigo[0] * Potencias_De_Diez[Cifras_Segundo + Cifras_Tercero] +
        Ficha.Codigo[1] * Potencias_De_Diez[Cifras_Tercero] + Ficha.Codigo[2];
    return Empaquetar(Cifras, Valor);
}

std::uint64_t Del_Campo(std::string_view Campo) {
    const std::size_t Cifras = Campo.size();
    if (Cifras < Minimo_Cifras || Cifras > Maximo_Cifras) {
        return 0;
    }
    std::uint64_t Valor = Valor_De_Palabra(
        Bytes_Marcados::Cargar_Ascendente<std::uint64_t>(Campo.data()), Cifras < 8 ? Cifras : 8);
    if (Valor == Sin_Valor) {
        return 0;
    }
    if (Cifras == 9) {
        const auto Ultima = static_cast<std::uint64_t>(static_cast<unsigned char>(Campo[8])) - '0';
        if (Ultima > 9) {
            return 0;
        }
        Valor = Valor * 10 + Ultima;
    }
    return Se_Parte(Cifras, Valor) ? Empaquetar(Cifras, Valor) : 0;
}

std::uint64_t Del_Codigo_Texto(std::string_view Codigo_Texto) {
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
