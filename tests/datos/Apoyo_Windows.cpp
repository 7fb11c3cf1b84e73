/*
 * Windows counterpart of the helper that overwrites bytes at a given offset of an existing file,
 * throwing if the file cannot be opened or the write is incomplete.
 */
#include "Apoyo.h"
#include "Rutas_Windows.h"

#include <stdexcept>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

void Escribir_En(const std::string& Ruta, std::int64_t Desde, std::string_view Bytes) {
    const HANDLE Archivo = ::CreateFileW(Rutas_Windows::Ancho(Ruta).c_str(), GENERIC_WRITE, 0,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Archivo == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("no se pudo abrir " + Ruta);
    }
    // On this synchronous handle the structure only supplies the 64-bit offset, in two halves:
    // 17179869168 (0x3FFFFFFF0) becomes OffsetHigh 3 and Offset 0xFFFFFFF0.
    OVERLAPPED Lugar{};
    Lugar.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(Desde) & 0xFFFFFFFFu);
    Lugar.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(Desde) >> 32);
    DWORD Escritos = 0;
    const bool Escrito =
        ::WriteFile(Archivo, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Escritos, &Lugar) &&
        Escritos == Bytes.size();
    ::CloseHandle(Archivo);
    if (!Escrito) {
        throw std::runtime_error("no se pudo escribir en " + Ruta);
    }
}
