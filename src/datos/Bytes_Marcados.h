#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Búsqueda de unos pocos bytes concretos ocho a la vez, dentro de una palabra de 64 bits:
// cada byte buscado deja encendido el bit alto de su posición. Sin falsos positivos.
namespace Bytes_Marcados {

inline constexpr std::uint64_t Unos = 0x0101010101010101ull;
inline constexpr std::uint64_t Bajos = 0x7F7F7F7F7F7F7F7Full;

// Marca los bytes de Palabra iguales a Byte.
inline std::uint64_t Iguales(std::uint64_t Palabra, unsigned char Byte) {
    const std::uint64_t Diferencia = Palabra ^ (Unos * Byte);
    return ~(((Diferencia & Bajos) + Bajos) | Diferencia | Bajos);
}

// Una palabra de 32 o 64 bits con el primer byte de memoria en los bits bajos: en una máquina
// que los guarda al revés se les da la vuelta.
template <typename TPalabra> TPalabra En_Orden_Ascendente(TPalabra Palabra) {
    static_assert(sizeof(TPalabra) == 4 || sizeof(TPalabra) == 8);
    if constexpr (std::endian::native == std::endian::little) {
        return Palabra;
    } else if constexpr (sizeof(TPalabra) == 8) {
        return __builtin_bswap64(Palabra);
    } else {
        return __builtin_bswap32(Palabra);
    }
}

// Carga una palabra de memoria como número, con el primer byte en los bits bajos.
template <typename TPalabra> TPalabra Cargar_Ascendente(const char* Bytes) {
    TPalabra Palabra;
    std::memcpy(&Palabra, Bytes, sizeof Palabra);
    return En_Orden_Ascendente(Palabra);
}

// Lo contrario: guarda los bits bajos de Palabra en el primer byte.
template <typename TPalabra> void Guardar_Ascendente(char* Salida, TPalabra Palabra) {
    Palabra = En_Orden_Ascendente(Palabra);
    std::memcpy(Salida, &Palabra, sizeof Palabra);
}

} // namespace Bytes_Marcados
