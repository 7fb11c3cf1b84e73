/*
 * Gives tests a folder of their own, with helpers to write and delete files in it. Paths are kept
 * as UTF-8 strings and pass through Ruta_Sistema just before each file system call. Failures are
 * thrown as std::system_error, except during the final deletion.
 */
#include "Carpeta_Temporal.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

fs::path Ruta_Sistema(const std::string& Ruta) {
    // Copying into a u8string makes path read the bytes as UTF-8; from a plain string, Windows
    // would use the active code page.
    return fs::path(std::u8string(Ruta.begin(), Ruta.end()));
}

std::string Texto_Ruta(const fs::path& Ruta) {
    const std::u8string Texto = Ruta.u8string();
    return std::string(Texto.begin(), Texto.end());
}

TCarpeta_Temporal::TCarpeta_Temporal() {
    // Un nombre al azar que no exista aún: create_directory no reutiliza una carpeta que ya está.
    std::random_device Semilla;
    std::mt19937_64 Azar(Semilla());
    const fs::path Base = fs::temp_directory_path();
    for (int Intento = 0; Intento < 100; ++Intento) {
        // For example, 1234567890123 leaves the remainder 567890123 and gives
        // "consulta-567890123".
        const fs::path Candidata = Base / ("consulta-" + std::to_string(Azar() % 1000000000));
        std::error_code Error;
        // An existing folder gives false with no error, and the loop tries another name. A real
        // error, such as a missing permission, would repeat with every name, so it is thrown at
        // once.
        if (fs::create_directory(Candidata, Error)) {
            Carpeta = Texto_Ruta(Candidata);
            return;
        }
        if (Error) {
            throw std::system_error(Error, "no se pudo crear la carpeta temporal " +
                                               Texto_Ruta(Candidata));
        }
    }
    throw std::system_error(std::make_error_code(std::errc::file_exists),
                            "no se pudo crear una carpeta temporal nueva en " + Texto_Ruta(Base));
}

TCarpeta_Temporal::~TCarpeta_Temporal() {
    // The error_code overload keeps a failed deletion from throwing out of the destructor.
    std::error_code Ignorado;
    fs::remove_all(Ruta_Sistema(Carpeta), Ignorado);
}

std::string TCarpeta_Temporal::Escribir(const std::string& Nombre,
                                        std::string_view Contenido) const {
    const std::string Destino = Ruta(Nombre);
    // Binary mode stops Windows from turning each line feed into two bytes.
    std::ofstream Archivo(Ruta_Sistema(Destino), std::ios::binary | std::ios::trunc);
    if (!Archivo) {
        throw std::system_error(std::make_error_code(std::errc::io_error),
                                "no se pudo crear " + Destino);
    }
    Archivo.write(Contenido.data(), static_cast<std::streamsize>(Contenido.size()));
    // Closing flushes the buffer, so a full disk may only show up here; the state is therefore
    // checked after it.
    Archivo.close();
    if (!Archivo) {
        throw std::system_error(std::make_error_code(std::errc::io_error),
                                "no se pudo escribir " + Destino);
    }
    return Destino;
}

void TCarpeta_Temporal::Borrar(const std::string& Nombre) const {
    const std::string Destino = Ruta(Nombre);
    std::error_code Error;
    // A file that does not exist makes remove return false without setting Error, so it is not a
    // failure.
    fs::remove(Ruta_Sistema(Destino), Error);
    if (Error) {
        throw std::system_error(Error, "no se pudo borrar " + Destino);
    }
}
