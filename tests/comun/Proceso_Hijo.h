#pragma once

#include <functional>
#include <string>

// Ejecuta Operacion en un proceso hijo (fork) y devuelve el texto que éste produjo; si el hijo
// no termina bien, "el proceso hijo terminó mal: " y lo que llegó a escribir. Solo en POSIX.
std::string En_Proceso_Hijo(const std::function<std::string()>& Operacion);
