#pragma once

#include <string>

// Texto del cuadro de error: el de la excepción, con un "." añadido si no está vacío y el
// código de su último carácter es mayor que el de "." (una letra o una cifra lo es; un blanco,
// "!", ")", "," y "-" no). En UTF-8 el último byte de un carácter no ASCII también lo es.
inline std::string Texto_Caja_Error(std::string Texto) {
    if (!Texto.empty() && static_cast<unsigned char>(Texto.back()) > '.') {
        Texto += '.';
    }
    return Texto;
}
