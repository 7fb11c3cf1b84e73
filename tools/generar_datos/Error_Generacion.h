#pragma once

#include <stdexcept>
#include <string>

// Un fallo de generar_datos: parámetros que no se pueden cumplir, un archivo que ya existe o
// un error al escribir. El texto, en español, nombra lo que falló.
class TError_Generacion : public std::runtime_error {
public:
    explicit TError_Generacion(const std::string& Texto) : std::runtime_error(Texto) {}
};
