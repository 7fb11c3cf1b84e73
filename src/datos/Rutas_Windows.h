#pragma once

#include <string>
#include <string_view>

// Textos UTF-8 del programa hacia y desde los UTF-16 de las llamadas anchas de Windows: una
// carpeta "Cédulas de Peña" solo se abre con ellas. Solo se compila para Windows.
namespace Rutas_Windows {

// Lanza TError_Entrada_Salida "Invalid filename" si Texto no es UTF-8.
std::wstring Ancho(std::string_view Texto);
// Una mitad suelta de un par sustituto queda como U+FFFD.
std::string Utf8(std::wstring_view Texto);

} // namespace Rutas_Windows
