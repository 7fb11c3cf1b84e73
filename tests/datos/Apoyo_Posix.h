#pragma once

#include <functional>
#include <string>

// Ejecuta Operacion en un proceso hijo (fork) y devuelve el texto que éste produjo.
std::string En_Proceso_Hijo(const std::function<std::string()>& Operacion);

// Descriptores abiertos por este proceso (/proc/self/fd).
int Descriptores_Abiertos();
