/*
 * Encrypts and decrypts text byte by byte with a running 16-bit key; both directions advance it
 * with the ciphertext byte, so the same seed gives both the same key sequence.
 */
#include "Cifrado.h"

#include <stdexcept>

namespace {

unsigned char Byte_Alto(std::uint16_t Clave) {
    return static_cast<unsigned char>(Clave >> 8);
}

// En 32 bits sin signo: (65535 + 255) × 65535 + 65535 cabe sin desbordar.
std::uint16_t Siguiente_Clave(std::uint16_t Clave, unsigned char Cifrado) {
    const std::uint32_t Suma = std::uint32_t{Clave} + Cifrado;
    return static_cast<std::uint16_t>(Suma * Multiplicador_Clave + Sumando_Clave);
}

} // namespace

std::string Descifrar_Texto(std::string_view Cifrado, std::uint16_t Semilla) {
    std::string Plano(Cifrado.size(), '\0');
    std::uint16_t Clave = Semilla;
    for (std::size_t I = 0; I < Cifrado.size(); ++I) {
        const auto Entrada = static_cast<unsigned char>(Cifrado[I]);
        Plano[I] = static_cast<char>(Entrada ^ Byte_Alto(Clave));
        // Entrada is the encrypted byte; advancing with Plano[I] instead would break step with
        // Cifrar_Texto after the first byte.
        Clave = Siguiente_Clave(Clave, Entrada);
    }
    return Plano;
}

std::string Cifrar_Texto(std::string_view Plano, std::uint16_t Semilla) {
    if (Plano.size() > Largo_Maximo_Cifrado) {
        throw std::length_error("El texto tiene " + std::to_string(Plano.size()) +
                                " bytes; el máximo es " + std::to_string(Largo_Maximo_Cifrado));
    }
    std::string Cifrado(Plano.size(), '\0');
    std::uint16_t Clave = Semilla;
    for (std::size_t I = 0; I < Plano.size(); ++I) {
        // With seed 0x3A7C, 'A' (0x41) becomes 0x41 ^ 0x3A = 0x7B and the next key is 0x6C2C, so a
        // second 'A' becomes 0x2D.
        const auto Salida =
            static_cast<unsigned char>(static_cast<unsigned char>(Plano[I]) ^ Byte_Alto(Clave));
        Cifrado[I] = static_cast<char>(Salida);
        Clave = Siguiente_Clave(Clave, Salida);
    }
    return Cifrado;
}
