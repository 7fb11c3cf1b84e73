#include "Error_Entrada_Salida.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

std::string Texto_Generico(int Numero) {
    return "I/O error " + std::to_string(Numero);
}

std::string Texto_De(int Numero) {
    switch (Numero) {
    case TError_Entrada_Salida::Archivo_No_Encontrado:
        return "File not found";
    case TError_Entrada_Salida::Nombre_Invalido:
        return "Invalid filename";
    case TError_Entrada_Salida::Demasiados_Archivos:
        return "Too many open files";
    case TError_Entrada_Salida::Acceso_Denegado:
        return "File access denied";
    case TError_Entrada_Salida::Lectura_Mas_Alla_Del_Final:
        return "Read beyond end of file";
    default:
        return Texto_Generico(Numero);
    }
}

// La carpeta que contiene Ruta: lo que precede a la última "/".
std::string Carpeta_De(const std::string& Ruta) {
    const auto Barra = Ruta.rfind('/');
    if (Barra == std::string::npos) {
        return ".";
    }
    return Barra == 0 ? "/" : Ruta.substr(0, Barra);
}

bool Es_Carpeta(const std::string& Ruta) {
    struct stat Datos {};
    return ::stat(Ruta.c_str(), &Datos) == 0 && S_ISDIR(Datos.st_mode);
}

} // namespace

TError_Entrada_Salida::TError_Entrada_Salida(int Numero)
    : TError_Entrada_Salida(Numero, Texto_De(Numero)) {}

TError_Entrada_Salida::TError_Entrada_Salida(int Numero, const std::string& Texto)
    : std::runtime_error(Texto), Numero_Error(Numero) {}

TError_Entrada_Salida TError_Entrada_Salida::De_Apertura(int Errno, const std::string& Ruta) {
    if (Errno == ENOENT) {
        return TError_Entrada_Salida(Es_Carpeta(Carpeta_De(Ruta)) ? Archivo_No_Encontrado
                                                                  : Nombre_Invalido);
    }
    return De_Errno(Errno);
}

TError_Entrada_Salida TError_Entrada_Salida::De_Errno(int Errno) {
    switch (Errno) {
    case ENOENT:
        return TError_Entrada_Salida(Archivo_No_Encontrado);
    case ENOTDIR:
        return TError_Entrada_Salida(Nombre_Invalido);
    case EMFILE:
    case ENFILE:
        return TError_Entrada_Salida(Demasiados_Archivos);
    case EACCES:
    case EPERM:
    case EROFS:
        return TError_Entrada_Salida(Acceso_Denegado);
    default:
        // El número del sistema puede coincidir con uno de la tabla (EIO es 5): el texto
        // es siempre el genérico.
        return TError_Entrada_Salida(Errno, Texto_Generico(Errno));
    }
}
