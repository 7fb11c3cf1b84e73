#include "Errores_Windows.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

static_assert(TError_Entrada_Salida::Archivo_No_Encontrado == ERROR_FILE_NOT_FOUND &&
              TError_Entrada_Salida::Nombre_Invalido == ERROR_PATH_NOT_FOUND &&
              TError_Entrada_Salida::Demasiados_Archivos == ERROR_TOO_MANY_OPEN_FILES &&
              TError_Entrada_Salida::Acceso_Denegado == ERROR_ACCESS_DENIED);

// Los números de error de la tabla son los códigos de Windows (ERROR_FILE_NOT_FOUND es 2,
// ERROR_PATH_NOT_FOUND 3, ERROR_TOO_MANY_OPEN_FILES 4, ERROR_ACCESS_DENIED 5), y cada código
// queda con su número: un archivo que otro programa tiene abierto sin compartir da
// ERROR_SHARING_VIOLATION, "I/O error 32"; los que la tabla no nombra llevan el texto genérico.
TError_Entrada_Salida Error_De_Windows(unsigned long Codigo) {
    switch (Codigo) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_ACCESS_DENIED:
        return TError_Entrada_Salida(static_cast<int>(Codigo));
    default:
        return TError_Entrada_Salida::Generico(static_cast<int>(Codigo));
    }
}

void Lanzar_Ultimo_Error_Windows() {
    throw Error_De_Windows(::GetLastError());
}
