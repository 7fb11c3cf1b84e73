/*
 * Translates errno values into the error table, checking the file system when a failed open leaves
 * unclear whether the file or its folder is missing.
 */
#include "Errores_Posix.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

bool Es_Carpeta(const std::string& Ruta) {
    struct stat Datos {};
    // A failed stat counts as no folder, whatever the cause.
    return ::stat(Ruta.c_str(), &Datos) == 0 && S_ISDIR(Datos.st_mode);
}

} // namespace

TError_Entrada_Salida Error_De_Errno(int Errno) {
    switch (Errno) {
    case ENOENT:
        return TError_Entrada_Salida(TError_Entrada_Salida::Archivo_No_Encontrado);
    case ENOTDIR:
        return TError_Entrada_Salida(TError_Entrada_Salida::Nombre_Invalido);
    case EMFILE:
    case ENFILE:
        return TError_Entrada_Salida(TError_Entrada_Salida::Demasiados_Archivos);
    case EACCES:
    case EPERM:
    case EROFS:
        return TError_Entrada_Salida(TError_Entrada_Salida::Acceso_Denegado);
    default:
        // El número del sistema puede coincidir con uno de la tabla (EIO es 5): el texto
        // es siempre el genérico.
        return TError_Entrada_Salida::Generico(Errno);
    }
}

TError_Entrada_Salida Error_De_Apertura(int Errno, const std::string& Ruta) {
    // If "datos/x.dat" fails with ENOENT, the result is 2 when "datos" is a folder and 3
    // otherwise.
    if (Errno == ENOENT && !Es_Carpeta(Carpeta_De(Ruta))) {
        return TError_Entrada_Salida(TError_Entrada_Salida::Nombre_Invalido);
    }
    return Error_De_Errno(Errno);
}

std::string Carpeta_De(const std::string& Ruta) {
    const auto Barra = Ruta.rfind('/');
    if (Barra == std::string::npos) {
        return ".";
    }
    // For "/x.dat" the part before the slash is empty, so the root is returned explicitly;
    // "a/b.dat" gives "a".
    return Barra == 0 ? "/" : Ruta.substr(0, Barra);
}
