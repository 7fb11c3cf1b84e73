#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Todo.dat abierto con la llamada del sistema, sin la capa de datos: lo que cuesta de verdad
// una lectura posicionada (pread en POSIX, ReadFile con OVERLAPPED en Windows).
class TArchivo_Directo {
public:
    explicit TArchivo_Directo(const std::string& Ruta);
    ~TArchivo_Directo();
    TArchivo_Directo(const TArchivo_Directo&) = delete;
    TArchivo_Directo& operator=(const TArchivo_Directo&) = delete;

    // Lee exactamente Bytes bytes desde Desde en una sola llamada; si no, lanza
    // std::system_error.
    void Leer(unsigned char* Destino, std::size_t Bytes, std::int64_t Desde);

private:
    std::intptr_t Manejador;
};
