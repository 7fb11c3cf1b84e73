/*
 * Helpers for the data tests: one builds the bytes of a record, the other turns an expected
 * exception into text that can be compared.
 */
#include "Apoyo.h"

std::string Bytes_De_Ficha(std::uint8_t Parte1, std::uint8_t Parte2, std::uint8_t Parte3,
                           std::uint8_t Reservado, std::int32_t Numero) {
    // The number is stored lowest byte first, whatever the machine's order: 258 gives 2, 1, 0, 0,
    // and -1 gives four bytes of 255.
    const auto Sin_Signo = static_cast<std::uint32_t>(Numero);
    return {static_cast<char>(Parte1),
            static_cast<char>(Parte2),
            static_cast<char>(Parte3),
            static_cast<char>(Reservado),
            static_cast<char>(Sin_Signo & 0xFF),
            static_cast<char>((Sin_Signo >> 8) & 0xFF),
            static_cast<char>((Sin_Signo >> 16) & 0xFF),
            static_cast<char>(Sin_Signo >> 24)};
}

// Exceptions of other types are not caught and reach the caller.
std::string Error_De(const std::function<void()>& Operacion) {
    try {
        Operacion();
    } catch (const TError_Entrada_Salida& Error) {
        return std::to_string(Error.Numero()) + " " + Error.what();
    }
    return "sin error";
}
