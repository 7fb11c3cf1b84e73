#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Detiene el proceso con una descripción: libFuzzer guarda la entrada que lo causó y la
// reproducción del corpus falla.
[[noreturn]] void Fallar(const std::string& Descripcion);

// Texto entre comillas con los bytes no imprimibles escritos como \xNN.
std::string Visible(std::string_view Texto);

void Exigir_Igual(const std::string& Que, std::string_view Esperado, std::string_view Obtenido);
void Exigir_Igual(const std::string& Que, std::int64_t Esperado, std::int64_t Obtenido);
