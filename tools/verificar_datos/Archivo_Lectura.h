#pragma once

#include <cstddef>
#include <string>

// Un archivo abierto solo para lectura (O_RDONLY). Cada fallo lanza TError_Verificacion.
class TArchivo_Lectura {
public:
    explicit TArchivo_Lectura(const std::string& Ruta);
    ~TArchivo_Lectura();
    TArchivo_Lectura(const TArchivo_Lectura&) = delete;
    TArchivo_Lectura& operator=(const TArchivo_Lectura&) = delete;

    // Llena Destino con hasta Bytes bytes siguientes; menos solo al llegar al final.
    std::size_t Leer(unsigned char* Destino, std::size_t Bytes);

private:
    std::string Ruta;
    int Descriptor;
};

// El contenido entero del archivo.
std::string Leer_Archivo(const std::string& Ruta);
