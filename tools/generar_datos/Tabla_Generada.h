#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Los tres bytes del código geográfico de una ficha.
using TCodigo = std::array<std::uint8_t, 3>;

// Un Ubica.txt inventado y los códigos distintos que contiene.
struct TTabla_Generada {
    std::string Texto;
    std::vector<TCodigo> Codigos;
};

inline constexpr std::int32_t Maximo_Lineas = 1'000'000;

// "010203": cada byte en decimal con al menos dos cifras, sin separadores.
std::string Clave_Codigo(const TCodigo& Codigo);

// Lineas líneas "CCCCCC/Estado/Distrito/Municipio/" terminadas en CRLF, ordenadas por código;
// algunas claves se repiten más adelante con otro municipio. Lineas va de 1 a Maximo_Lineas. Con
// Apinada, los códigos son los de Codigos_Apinados.
TTabla_Generada Producir_Tabla(std::int32_t Lineas, std::uint64_t Semilla, bool Apinada = false);
