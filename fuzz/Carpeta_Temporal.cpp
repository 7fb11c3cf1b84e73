/*
 * Owns a uniquely named directory and the files written into it. The constructor creates it,
 * Escribir and Borrar work on names inside it, and the destructor removes the tree. Failures to
 * create, write or delete a file end the process through Fallar.
 */
#include "Carpeta_Temporal.h"

#include "Comprobacion.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

TCarpeta_Temporal::TCarpeta_Temporal() {
    std::string Plantilla =
        (std::filesystem::temp_directory_path() / "consulta-fuzz-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so Plantilla must be a writable buffer and holds the
    // real path afterwards.
    if (::mkdtemp(Plantilla.data()) == nullptr) {
        Fallar("no se pudo crear la carpeta temporal: " + std::string(std::strerror(errno)));
    }
    Carpeta = Plantilla;
}

TCarpeta_Temporal::~TCarpeta_Temporal() {
    std::error_code Error;
    // The error_code overload keeps a failed deletion from throwing out of the destructor.
    std::filesystem::remove_all(Carpeta, Error);
}

std::string TCarpeta_Temporal::Escribir(const std::string& Nombre,
                                        std::string_view Contenido) const {
    const std::string Ruta = Carpeta + "/" + Nombre;
    std::FILE* const Archivo = std::fopen(Ruta.c_str(), "wb");
    if (Archivo == nullptr) {
        Fallar("no se pudo crear " + Ruta + ": " + std::strerror(errno));
    }
    const bool Escrito =
        std::fwrite(Contenido.data(), 1, Contenido.size(), Archivo) == Contenido.size();
    // fclose comes first so the file is closed even after a short write; it also reports errors in
    // flushing buffered data.
    if (std::fclose(Archivo) != 0 || !Escrito) {
        Fallar("no se pudo escribir " + Ruta);
    }
    return Ruta;
}

void TCarpeta_Temporal::Borrar(const std::string& Nombre) const {
    const std::string Ruta = Carpeta + "/" + Nombre;
    if (::unlink(Ruta.c_str()) != 0 && errno != ENOENT) {
        Fallar("no se pudo borrar " + Ruta + ": " + std::strerror(errno));
    }
}

const TCarpeta_Temporal& Carpeta_Del_Proceso() {
    static const TCarpeta_Temporal Carpeta;
    return Carpeta;
}
