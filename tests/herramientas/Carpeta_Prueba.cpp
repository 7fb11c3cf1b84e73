/*
 * Gives the tests whole-file reading and writing, an existence check, and a way to run a program
 * through the shell and collect what it prints and its exit status.
 */
#include "Carpeta_Prueba.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

std::string Leer_Archivo(const std::string& Ruta) {
    std::ifstream Archivo(Ruta, std::ios::binary);
    // A file that cannot be opened reads as an empty string, with no error.
    return {std::istreambuf_iterator<char>(Archivo), std::istreambuf_iterator<char>()};
}

void Escribir_Archivo(const std::string& Ruta, const std::string& Bytes) {
    // The temporary stream closes at the end of the statement, so the bytes can be read back at
    // once.
    std::ofstream(Ruta, std::ios::binary) << Bytes;
}

bool Existe(const std::string& Ruta) {
    // The link itself is examined, not its target, so a broken link counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(Ruta));
}

namespace {

std::string Entre_Comillas(const std::string& Texto) {
    std::string Resultado = "'";
    for (const char Letra : Texto) {
        // Inside single quotes only the quote itself needs care: it's becomes 'it'\''s'.
        Resultado += Letra == '\'' ? std::string("'\\''") : std::string(1, Letra);
    }
    return Resultado + "'";
}

} // namespace

TResultado_Programa Ejecutar_Programa(const std::string& Programa,
                                      const std::vector<std::string>& Argumentos) {
    std::string Orden = Entre_Comillas(Programa);
    for (const auto& Argumento : Argumentos) {
        Orden += " " + Entre_Comillas(Argumento);
    }
    Orden += " 2>&1";
    TResultado_Programa Resultado;
    // A program the shell cannot find does not give a null pipe: the shell reports it in the
    // output and exits with 127.
    FILE* Tuberia = ::popen(Orden.c_str(), "r");
    if (Tuberia == nullptr) {
        ADD_FAILURE() << "no se pudo ejecutar " << Orden;
        return Resultado;
    }
    char Bloque[4096];
    for (std::size_t Leidos; (Leidos = std::fread(Bloque, 1, sizeof Bloque, Tuberia)) > 0;) {
        Resultado.Salida.append(Bloque, Leidos);
    }
    const int Estado = ::pclose(Tuberia);
    if (WIFEXITED(Estado)) {
        Resultado.Codigo_Salida = WEXITSTATUS(Estado);
    }
    return Resultado;
}
