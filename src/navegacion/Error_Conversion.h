#pragma once

#include <stdexcept>
#include <string>

// Un texto que no se puede convertir en entero.
class TError_Conversion : public std::runtime_error {
public:
    explicit TError_Conversion(const std::string& Texto)
        : std::runtime_error("'" + Texto + "' is not a valid integer value") {}
};
