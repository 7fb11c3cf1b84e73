/*
 * Opens a file with CreateFileW and reads blocks at explicit offsets, keeping the handle as an
 * integer from constructor to destructor.
 */
#include "Archivo_Directo.h"
#include "Rutas_Windows.h"

#include <system_error>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

[[noreturn]] void Fallar(const std::string& Que) {
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), Que);
}

} // namespace

TArchivo_Directo::TArchivo_Directo(const std::string& Ruta)
    : Manejador(reinterpret_cast<std::intptr_t>(
          ::CreateFileW(Rutas_Windows::Ancho(Ruta).c_str(), GENERIC_READ,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))) {
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with null; throwing from the
    // constructor means the destructor does not run on it.
    if (reinterpret_cast<HANDLE>(Manejador) == INVALID_HANDLE_VALUE) {
        Fallar("CreateFileW " + Ruta);
    }
}

TArchivo_Directo::~TArchivo_Directo() {
    ::CloseHandle(reinterpret_cast<HANDLE>(Manejador));
}

void TArchivo_Directo::Leer(unsigned char* Destino, std::size_t Bytes, std::int64_t Desde) {
    OVERLAPPED Lugar{};
    const auto Posicion = static_cast<std::uint64_t>(Desde);
    // The 64-bit offset travels in two 32-bit halves: 5,368,709,120 (5 GiB) gives OffsetHigh 1 and
    // Offset 1,073,741,824.
    Lugar.Offset = static_cast<DWORD>(Posicion & 0xFFFFFFFFu);
    Lugar.OffsetHigh = static_cast<DWORD>(Posicion >> 32);
    DWORD Leidos = 0;
    // The handle was opened without FILE_FLAG_OVERLAPPED, so this call waits for the read and
    // Lugar only supplies the offset.
    if (!::ReadFile(reinterpret_cast<HANDLE>(Manejador), Destino, static_cast<DWORD>(Bytes),
                    &Leidos, &Lugar) ||
        Leidos != Bytes) {
        Fallar("ReadFile Todo.dat");
    }
}
