#include "Carpeta_Prueba.h"

#include <filesystem>
#include <fstream>
#include <iterator>

std::string Leer_Archivo(const std::string& Ruta) {
    std::ifstream Archivo(Ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(Archivo), std::istreambuf_iterator<char>()};
}

void Escribir_Archivo(const std::string& Ruta, const std::string& Bytes) {
    std::ofstream(Ruta, std::ios::binary) << Bytes;
}

bool Existe(const std::string& Ruta) {
    return std::filesystem::exists(std::filesystem::symlink_status(Ruta));
}
