#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Convierte bytes Windows-1252 a UTF-8. Los cinco bytes que la página de códigos deja sin
// definir (0x81, 0x8D, 0x8F, 0x90, 0x9D) pasan a U+0081 … U+009D.
std::string Windows1252_A_Utf8(std::string_view Texto);
// Lo mismo escrito en Salida, que ha de tener al menos Espacio_Utf8(Texto.size()) bytes; devuelve
// el final de lo escrito. Puede escribir basura tras ese final, dentro de ese espacio.
std::size_t Espacio_Utf8(std::size_t Bytes);
char* Convertir_A_Utf8(std::string_view Texto, char* Salida);

// Caracteres que se muestran de un nombre; los que siguen no se muestran.
inline constexpr std::size_t Maximo_Caracteres_Nombre = 1024;
// Lo que se muestra de un nombre en Windows-1252: sus primeros Maximo_Caracteres_Nombre
// caracteres, que son sus primeros bytes; convertidos, dan caracteres UTF-8 enteros.
inline std::string_view Nombre_Visible(std::string_view Nombre) {
    return Nombre.substr(0, Maximo_Caracteres_Nombre);
}

// Patrón "###,###,###": cifras agrupadas de tres en tres con Separador, "-" delante de un
// negativo, y texto vacío para el cero.
std::string Formato_Numero(std::int32_t Valor, std::string_view Separador);
// Lo mismo escrito en Salida, que ha de tener al menos Espacio_Numero(Separador) bytes; devuelve
// el final de lo escrito. Puede escribir basura tras ese final, dentro de ese espacio.
std::size_t Espacio_Numero(std::string_view Separador);
char* Escribir_Numero(std::int32_t Valor, std::string_view Separador, char* Salida);
