#pragma once

#include "Bytes_Marcados.h"
#include "Ficha.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Claves de la tabla geográfica empaquetadas en 64 bits. Solo hay clave para lo que puede ser el
// texto de Codigo_Texto sin guiones: tres partes seguidas, cada una de dos cifras (un byte menor
// que 100) o de tres (un byte de 100 a 255), de seis a nueve cifras en total. La clave lleva el
// número de cifras en los bits 32 y siguientes y, debajo, su valor decimal: dos textos distintos
// nunca dan la misma. Cualquier otro texto da 0, que no es la clave de nada.
namespace Clave_Geografia {

inline constexpr std::size_t Minimo_Cifras = 6;
inline constexpr std::size_t Maximo_Cifras = 9;
// Bytes que Del_Campo puede leer desde el principio del campo, aunque sea más corto.
inline constexpr std::size_t Bytes_Legibles = 16;

// La clave del código de una ficha; nunca 0.
std::uint64_t De_Ficha(const TFicha& Ficha);
// La clave del campo Código de una línea de Ubica.txt. Desde Campo.data() se han de poder leer
// Bytes_Legibles bytes. En línea: se llama una vez por línea.
inline std::uint64_t Del_Campo(std::string_view Campo);
// La clave de un texto como el de Codigo_Texto ("01-02-03"), sin contar sus "-".
std::uint64_t Del_Codigo_Texto(std::string_view Codigo_Texto);

namespace Detalle {

inline std::uint64_t Empaquetar(std::uint64_t Cifras, std::uint64_t Valor) {
    return Cifras << 32 | Valor;
}

// Si una parte de tres cifras, de valor Parte, sale de un byte: 99 se escribe "99", no "099".
inline bool Parte_Larga(std::uint64_t Parte) {
    return Parte >= 100 && Parte <= 255;
}

// Si Valor, de Cifras cifras, se puede partir en tres partes que escribe Codigo_Texto. Toda parte
// de dos cifras vale; las de tres, solo de 100 a 255.
inline bool Se_Parte(std::size_t Cifras, std::uint64_t Valor) {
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

inline constexpr std::uint64_t Sin_Valor = ~std::uint64_t{0};

// Valor decimal de las Cifras (1 a 8) primeras letras de Palabra, cargada con la primera letra en
// el byte bajo; Sin_Valor si alguna no es una cifra. Las ocho a la vez: primero se comprueban,
// luego se juntan de dos en dos, de cuatro en cuatro y de ocho en ocho.
inline std::uint64_t Valor_De_Palabra(std::uint64_t Palabra, std::size_t Cifras) {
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

} // namespace Detalle

inline std::uint64_t Del_Campo(std::string_view Campo) {
    const std::size_t Cifras = Campo.size();
    if (Cifras < Minimo_Cifras || Cifras > Maximo_Cifras) {
        return 0;
    }
    std::uint64_t Valor = Detalle::Valor_De_Palabra(
        Bytes_Marcados::Cargar_Ascendente<std::uint64_t>(Campo.data()), Cifras < 8 ? Cifras : 8);
    if (Valor == Detalle::Sin_Valor) {
        return 0;
    }
    if (Cifras == 9) {
        const auto Ultima = static_cast<std::uint64_t>(static_cast<unsigned char>(Campo[8])) - '0';
        if (Ultima > 9) {
            return 0;
        }
        Valor = Valor * 10 + Ultima;
    }
    return Detalle::Se_Parte(Cifras, Valor) ? Detalle::Empaquetar(Cifras, Valor) : 0;
}

} // namespace Clave_Geografia
