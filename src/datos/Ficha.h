#pragma once

#include <array>
#include <cstdint>
#include <string>

// Un registro de Todo.dat: 3 bytes de código geográfico, 1 reservado y el número de cédula
// (32 bits con signo, little-endian).
struct TFicha {
    std::array<std::uint8_t, 3> Codigo{};
    std::uint8_t Reservado = 0;
    std::int32_t Numero = 0;
};

inline constexpr int Bytes_Ficha = 8;

// Decodifica los 8 bytes de un registro tal como están en el archivo.
TFicha Decodificar_Ficha(const unsigned char* Bytes);

// "01-02-03": cada byte del código en decimal, con al menos dos cifras, unidos por "-".
std::string Codigo_Texto(const TFicha& Ficha);
// Lo mismo, añadido al final de Destino.
void Codigo_Texto(const TFicha& Ficha, std::string& Destino);
