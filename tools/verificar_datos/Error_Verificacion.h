#pragma once

#include <stdexcept>
#include <string>

// Un archivo de datos que falta o no se puede leer: el texto, en español, nombra la ruta.
class TError_Verificacion : public std::runtime_error {
public:
    TError_Verificacion(const std::string& Ruta, const std::string& Motivo)
        : std::runtime_error(Ruta + ": " + Motivo) {}
};
