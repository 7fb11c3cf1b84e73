#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Un registro de Todo.dat: 3 bytes de código geográfico, 1 reservado y el número de cédula
// (32 bits con signo, little-endian).
struct TFicha {
    std::array<std::uint8_t, 3> Codigo{};
    std::uint8_t Reservado = 0;
    std::int32_t Numero = 0;
};

inline constexpr int Bytes_Ficha = 8;

// Decodifica los 8 bytes de un registro tal como están en el archivo. En línea: cada página
// decodifica veinte.
inline TFicha Decodificar_Ficha(const unsigned char* Bytes) {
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

// "01-02-03": cada byte del código en decimal, con al menos dos cifras, unidos por "-".
std::string Codigo_Texto(const TFicha& Ficha);

// El mismo texto guardado en la propia variable, sin pedir memoria: como mucho "255-255-255".
class TTexto_Codigo {
public:
    TTexto_Codigo() = default;
    explicit TTexto_Codigo(const TFicha& Ficha);

    std::string_view Vista() const { return {Letras.data(), Longitud}; }

private:
    // Once letras y una de holgura para la última parte, que se escribe de cuatro en cuatro.
    std::array<char, 12> Letras{};
    std::size_t Longitud = 0;
};
