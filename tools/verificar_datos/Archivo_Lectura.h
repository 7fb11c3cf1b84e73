#pragma once

#include "Plataforma.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Un archivo abierto solo para lectura y leído de principio a fin. Cada fallo lanza
// TError_Verificacion.
class TArchivo_Lectura {
public:
    explicit TArchivo_Lectura(const std::string& Ruta);

    // Llena Destino con hasta Bytes bytes siguientes; menos solo al llegar al final.
    std::size_t Leer(unsigned char* Destino, std::size_t Bytes);

private:
    std::string Ruta;
    Plataforma::TArchivo_Datos Archivo;
    std::int64_t Posicion = 0;
};
