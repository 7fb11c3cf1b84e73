#pragma once

#include "Error_Entrada_Salida.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Carpeta nueva y vacía para una prueba; se borra con todo su contenido al destruirse.
class TCarpeta_Temporal {
public:
    TCarpeta_Temporal();
    ~TCarpeta_Temporal();
    TCarpeta_Temporal(const TCarpeta_Temporal&) = delete;
    TCarpeta_Temporal& operator=(const TCarpeta_Temporal&) = delete;

    // Termina en "/".
    const std::string& Ruta() const noexcept { return Ruta_Carpeta; }
    // Escribe Contenido en el archivo Nombre de la carpeta y devuelve su ruta.
    std::string Escribir(const std::string& Nombre, std::string_view Contenido) const;

private:
    std::string Ruta_Carpeta;
};

// Los 8 bytes de un registro de Todo.dat.
std::string Bytes_De_Ficha(std::uint8_t Parte1, std::uint8_t Parte2, std::uint8_t Parte3,
                           std::uint8_t Reservado, std::int32_t Numero);

// "número texto" del TError_Entrada_Salida que lanza Operacion, o "sin error".
std::string Error_De(const std::function<void()>& Operacion);

// Ejecuta Operacion en un proceso hijo y devuelve el texto que éste produjo.
std::string En_Proceso_Hijo(const std::function<std::string()>& Operacion);

// Descriptores abiertos por este proceso.
int Descriptores_Abiertos();
