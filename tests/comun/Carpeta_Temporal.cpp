#include "Carpeta_Temporal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

[[noreturn]] void Lanzar_Error_Sistema(const std::string& Que) {
    throw std::system_error(errno, std::generic_category(), Que);
}

} // namespace

TCarpeta_Temporal::TCarpeta_Temporal() {
    std::string Plantilla = (std::filesystem::temp_directory_path() / "consulta-XXXXXX").string();
    if (::mkdtemp(Plantilla.data()) == nullptr) {
        Lanzar_Error_Sistema("no se pudo crear la carpeta temporal " + Plantilla);
    }
    Carpeta = Plantilla;
}

TCarpeta_Temporal::~TCarpeta_Temporal() {
    std::error_code Ignorado;
    std::filesystem::remove_all(Carpeta, Ignorado);
}

std::string TCarpeta_Temporal::Escribir(const std::string& Nombre,
                                        std::string_view Contenido) const {
    const std::string Destino = Ruta(Nombre);
    std::FILE* const Archivo = std::fopen(Destino.c_str(), "wb");
    if (Archivo == nullptr) {
        Lanzar_Error_Sistema("no se pudo crear " + Destino);
    }
    const bool Escrito =
        std::fwrite(Contenido.data(), 1, Contenido.size(), Archivo) == Contenido.size();
    if (std::fclose(Archivo) != 0 || !Escrito) {
        Lanzar_Error_Sistema("no se pudo escribir " + Destino);
    }
    return Destino;
}

void TCarpeta_Temporal::Borrar(const std::string& Nombre) const {
    const std::string Destino = Ruta(Nombre);
    if (::unlink(Destino.c_str()) != 0 && errno != ENOENT) {
        Lanzar_Error_Sistema("no se pudo borrar " + Destino);
    }
}
