#pragma once

#include "Tabla_Generada.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Un índice de dispersión fija, como el que usaría quien no la elige al azar: la mezcla final de
// 64 bits de MurmurHash3 sobre la clave de Clave_Geografia, y huecos para el doble de claves (una
// potencia de dos, 8 al menos). Da el hueco de partida de la clave de un código.
std::size_t Huecos_Indice_Fijo(std::size_t Claves);
std::size_t Hueco_Indice_Fijo(const TCodigo& Codigo, std::size_t Huecos);

// Cantidad códigos de claves distintas que caen todos en los primeros huecos del índice fijo para
// Cantidad claves, ordenados. Con ellos, un índice así se atasca: cada clave nueva recorre las
// anteriores.
std::vector<TCodigo> Codigos_Apinados(std::size_t Cantidad);
