/*
 * Looks for a file first by its exact name, with a single stat, and reads the folder only when
 * that fails. The scan keeps the best match so far and builds the path from the name as stored on
 * disk.
 */
#include "Archivos.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {

// stat follows symbolic links, so a link to a regular file counts; any stat error counts as no
// file.
bool Es_Archivo_Regular(const std::string& Ruta) {
    struct stat Datos {};
    return ::stat(Ruta.c_str(), &Datos) == 0 && S_ISREG(Datos.st_mode);
}

char Minuscula_Ascii(char Letra) {
    return Letra >= 'A' && Letra <= 'Z' ? static_cast<char>(Letra - 'A' + 'a') : Letra;
}

bool Iguales_Sin_Mayusculas(std::string_view Uno, std::string_view Otro) {
    // With both ends given, std::equal returns false for different lengths.
    return std::equal(Uno.begin(), Uno.end(), Otro.begin(), Otro.end(),
                      [](char A, char B) { return Minuscula_Ascii(A) == Minuscula_Ascii(B); });
}

struct TCerrar_Carpeta {
    void operator()(DIR* Carpeta) const { ::closedir(Carpeta); }
};

} // namespace

std::optional<std::string> Buscar_Archivo(const std::string& Directorio,
                                          const std::string& Nombre) {
    if (Es_Archivo_Regular(Directorio + Nombre)) {
        return Directorio + Nombre;
    }
    const std::unique_ptr<DIR, TCerrar_Carpeta> Carpeta(::opendir(Directorio.c_str()));
    if (!Carpeta) {
        return std::nullopt;
    }
    // Entre varios candidatos gana el menor nombre, para no depender del orden de readdir.
    std::optional<std::string> Elegido;
    while (const dirent* Elemento = ::readdir(Carpeta.get())) {
        const std::string_view Candidato = Elemento->d_name;
        if (Iguales_Sin_Mayusculas(Candidato, Nombre) && (!Elegido || Candidato < *Elegido) &&
            Es_Archivo_Regular(Directorio + std::string(Candidato))) {
            // Copies the characters, since the next readdir may overwrite d_name.
            Elegido = Candidato;
        }
    }
    if (!Elegido) {
        return std::nullopt;
    }
    return Directorio + *Elegido;
}
