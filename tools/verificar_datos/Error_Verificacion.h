#pragma once

#include "Plataforma.h"

#include <stdexcept>
#include <string>

// Un archivo de datos que falta o no se puede leer: el texto, en español, nombra la ruta como la
// escribe el sistema.
class TError_Verificacion : public std::runtime_error {
public:
    TError_Verificacion(const std::string& Ruta, const std::string& Motivo)
        : std::runtime_error(Plataforma::Ruta_Visible(Ruta) + ": " + Motivo) {}
};
