#pragma once

#include "Bufer.h"
#include "Error_Entrada_Salida.h"

#include <optional>
#include <string>

// Añade a Destino el contenido entero de Ruta (también de una tubería), en pocas lecturas
// grandes. No poder abrirla lanza TError_Entrada_Salida; un fallo al leer se devuelve, y Destino
// guarda entonces lo leído hasta el fallo.
std::optional<TError_Entrada_Salida> Leer_Todo(const std::string& Ruta, TBufer& Destino);
