#pragma once

#include "Carpeta_Temporal.h"
#include "Error_Entrada_Salida.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Los 8 bytes de un registro de Todo.dat.
std::string Bytes_De_Ficha(std::uint8_t Parte1, std::uint8_t Parte2, std::uint8_t Parte3,
                           std::uint8_t Reservado, std::int32_t Numero);

// "número texto" del TError_Entrada_Salida que lanza Operacion, o "sin error".
std::string Error_De(const std::function<void()>& Operacion);

// Escribe Bytes en el archivo existente Ruta desde el byte Desde, más allá de 4 GiB también.
void Escribir_En(const std::string& Ruta, std::int64_t Desde, std::string_view Bytes);
