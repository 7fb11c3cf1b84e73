#pragma once

#include "Conjunto_Codigos.h"
#include "Informe_Verificacion.h"

#include <cstddef>
#include <string>

// Tamaño de cada lectura de Todo.dat: un número entero de registros.
inline constexpr std::size_t Bytes_Bloque = std::size_t{1} << 20;

// Recorre Todo.dat una vez, bloque a bloque: orden, números repetidos, registro incompleto y,
// si se da Codigos_Tabla, los registros cuyo código no está en él.
TInforme_Fichas Comprobar_Fichas(const std::string& Ruta, const TConjunto_Codigos* Codigos_Tabla);
