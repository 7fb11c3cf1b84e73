#pragma once

#include <cstdint>
#include <string_view>

// Verdadero si el texto no está vacío y solo tiene cifras ASCII.
bool Solo_Digitos(std::string_view Texto);

// Convierte un texto de cifras en entero de 32 bits con signo. Si no cabe, lanza
// TError_Conversion con "'<texto>' is not a valid integer value".
std::int32_t Convertir_Entero(std::string_view Texto);
