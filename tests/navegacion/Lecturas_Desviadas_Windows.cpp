#include "Lecturas_Registradas.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

using TLeer_Archivo = BOOL(WINAPI*)(HANDLE, LPVOID, DWORD, LPDWORD, LPOVERLAPPED);

} // namespace

// ReadFile se llama a través de su puntero importado, __imp_ReadFile: el enlazador pone este en
// su lugar y deja el de verdad en __real___imp_ReadFile. Solo las lecturas con OVERLAPPED llevan
// posición.
extern "C" {
extern TLeer_Archivo __real___imp_ReadFile;

static BOOL WINAPI Leer_Anotando(HANDLE Archivo, LPVOID Destino, DWORD Bytes, LPDWORD Leidos,
                                 LPOVERLAPPED Lugar) {
    if (Lugar != nullptr) {
        Anotar_Lectura(static_cast<std::int64_t>(
                           (static_cast<std::uint64_t>(Lugar->OffsetHigh) << 32) | Lugar->Offset),
                       Bytes);
    }
    return __real___imp_ReadFile(Archivo, Destino, Bytes, Leidos, Lugar);
}

TLeer_Archivo __wrap___imp_ReadFile = Leer_Anotando;
}
