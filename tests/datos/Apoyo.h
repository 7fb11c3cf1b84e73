#pragma once

#include "Carpeta_Temporal.h"
#include "Error_Entrada_Salida.h"

#include <cstdint>
#include <functional>
#include <string>

// Los 8 bytes de un registro de Todo.dat.
std::string Bytes_De_Ficha(std::uint8_t Parte1, std::uint8_t Parte2, std::uint8_t Parte3,
                           std::uint8_t Reservado, std::int32_t Numero);

// "número texto" del TError_Entrada_Salida que lanza Operacion, o "sin error".
std::string Error_De(const std::function<void()>& Operacion);

// Ejecuta Operacion en un proceso hijo y devuelve el texto que éste produjo.
std::string En_Proceso_Hijo(const std::function<std::string()>& Operacion);

// Descriptores abiertos por este proceso.
int Descriptores_Abiertos();
