/*
 * Asks to open the file unshared: a sharing violation means some handle holds it, while other
 * errors, such as a missing file, give false.
 */
#include "Archivo_Abierto.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

bool Archivo_Abierto(const QString& Ruta) {
    const HANDLE Exclusivo =
        ::CreateFileW(reinterpret_cast<const wchar_t*>(Ruta.utf16()), GENERIC_READ, 0, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Exclusivo == INVALID_HANDLE_VALUE) {
        return ::GetLastError() == ERROR_SHARING_VIOLATION;
    }
    ::CloseHandle(Exclusivo);
    return false;
}
