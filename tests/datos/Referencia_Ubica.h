#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Las reglas de Ubica.txt escritas de la manera más directa, para comparar con ellas.

using TCampos = std::array<std::string, 4>; // código, estado, distrito, municipio

// Las entradas del texto, una por línea: el texto acaba en el primer Ctrl-Z, los CR no cuentan,
// cada LF cierra una línea y cada "/" cierra un campo.
std::vector<TCampos> Entradas_Referencia(std::string Texto);
// Los números (desde 1) de las líneas del texto que no tienen ninguna "/".
std::vector<std::uint64_t> Lineas_Sin_Barra_Referencia(std::string Texto);

// Si Clave es el texto de Codigo_Texto de algún código sin sus "-": tres partes de dos cifras
// (00 a 99) o de tres (100 a 255).
bool Es_Clave_De_Codigo(std::string_view Clave);
