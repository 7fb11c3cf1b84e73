/*
 * Builds file error exceptions from a number, taking the message from a small table or, for
 * numbers outside it, from a generic text that carries the number.
 */
#include "Error_Entrada_Salida.h"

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
    // Archivo_No_Abierto and Posicion_Negativa also land here: 103 reads "I/O error 103".
    default:
        return Texto_Generico(Numero);
    }
}

} // namespace

TError_Entrada_Salida::TError_Entrada_Salida(int Numero)
    : TError_Entrada_Salida(Numero, Texto_De(Numero)) {}

TError_Entrada_Salida::TError_Entrada_Salida(int Numero, const std::string& Texto)
    : std::runtime_error(Texto), Numero_Error(Numero) {}

TError_Entrada_Salida TError_Entrada_Salida::Generico(int Numero) {
    // Skips Texto_De, so 5 gives "I/O error 5", while Numero() still returns 5.
    return TError_Entrada_Salida(Numero, Texto_Generico(Numero));
}
