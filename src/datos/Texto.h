#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Convierte bytes Windows-1252 a UTF-8. Los cinco bytes que la página de códigos deja sin
// definir (0x81, 0x8D, 0x8F, 0x90, 0x9D) pasan a U+0081 … U+009D.
std::string Windows1252_A_Utf8(std::string_view Texto);
// Lo mismo, añadido al final de Destino: un búfer reutilizado no vuelve a reservar memoria.
void Windows1252_A_Utf8(std::string_view Texto, std::string& Destino);

// Patrón "###,###,###": cifras agrupadas de tres en tres con Separador, "-" delante de un
// negativo, y texto vacío para el cero.
std::string Formato_Numero(std::int32_t Valor, std::string_view Separador);
// Lo mismo, añadido al final de Destino.
void Formato_Numero(std::int32_t Valor, std::string_view Separador, std::string& Destino);

// Separador de miles de la configuración regional de la biblioteca C (LC_NUMERIC):
// vacío si la configuración no lo tiene, "," si no se puede leer.
std::string Separador_Miles_Locale();
