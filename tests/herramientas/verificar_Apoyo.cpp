/*
 * Builds the raw contents of the test data files in memory, writes them into the test's temporary
 * folder and reads files back byte for byte. Bytes_Numeros gives its numbers one fixed code and
 * hands them to Bytes_Fichas, which alone knows the record layout.
 */
#include "verificar_Apoyo.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

std::string Bytes_Fichas(const std::vector<TFicha_Prueba>& Fichas) {
    std::string Bytes;
    for (const TFicha_Prueba& Ficha : Fichas) {
        const auto Numero = static_cast<std::uint32_t>(Ficha.Numero);
        // Eight bytes: code, reserved byte, then the number low byte first, whatever the host's
        // own order. Numero is unsigned so that -1 shifts cleanly to FF FF FF FF.
        Bytes += {static_cast<char>(Ficha.Parte1),        static_cast<char>(Ficha.Parte2),
                  static_cast<char>(Ficha.Parte3),        static_cast<char>(Ficha.Reservado),
                  static_cast<char>(Numero & 0xFF),       static_cast<char>(Numero >> 8 & 0xFF),
                  static_cast<char>(Numero >> 16 & 0xFF), static_cast<char>(Numero >> 24)};
    }
    return Bytes;
}

std::string Bytes_Numeros(const std::vector<std::int32_t>& Numeros) {
    std::vector<TFicha_Prueba> Fichas;
    for (const std::int32_t Numero : Numeros) {
        Fichas.push_back({1, 2, 3, Numero});
    }
    return Bytes_Fichas(Fichas);
}

std::string Contenido_De(const std::string& Ruta) {
    std::ifstream Archivo(Ruta, std::ios::binary);
    if (!Archivo) {
        throw std::runtime_error("no se pudo leer " + Ruta);
    }
    return {std::istreambuf_iterator<char>(Archivo), std::istreambuf_iterator<char>()};
}

std::string TPrueba_Carpeta::Escribir(const std::string& Nombre, std::string_view Bytes) const {
    return Temporal.Escribir(Nombre, Bytes);
}
