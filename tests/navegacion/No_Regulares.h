#pragma once

#include <filesystem>
#include <functional>
#include <vector>

// Lo que no es un archivo regular y se puede poner con el nombre de un archivo de datos: una
// carpeta; en POSIX también una FIFO, que sin nadie que escriba en ella dejaría esperando para
// siempre a quien la abriera sin más. Windows no tiene FIFO en el sistema de archivos.
struct TNo_Regular {
    const char* Clase;
    std::function<void(const std::filesystem::path&)> Crear;
};

std::vector<TNo_Regular> No_Regulares();
