/*
 * Appends a whole file or pipe to a buffer through the Win32 API, after the bytes the buffer
 * already held. A failed open throws, while a failed read is returned with the buffer cut to what
 * had arrived. The handle is closed on leaving the function, whichever way that happens.
 */
#include "Errores_Windows.h"
#include "Lectura.h"
#include "Rutas_Windows.h"

#include <algorithm>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

struct TManejador {
    HANDLE Valor;
    ~TManejador() { ::CloseHandle(Valor); }
};

} // namespace

std::optional<TError_Entrada_Salida> Leer_Todo(const std::string& Ruta, TBufer& Destino) {
    const HANDLE Abierto =
        ::CreateFileW(Rutas_Windows::Ancho(Ruta).c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (Abierto == INVALID_HANDLE_VALUE) {
        Lanzar_Ultimo_Error_Windows();
    }
    // Built only after the check above, so its destructor never receives INVALID_HANDLE_VALUE; it
    // also closes the handle if a resize throws.
    const TManejador Archivo{Abierto};
    LARGE_INTEGER Tamano{};
    const bool Tamano_Conocido =
        ::GetFileType(Abierto) == FILE_TYPE_DISK && ::GetFileSizeEx(Abierto, &Tamano);
    std::size_t Llenos = Destino.size();
    // Un byte de más para ver el final del archivo sin agrandar el búfer.
    Destino.resize(Llenos +
                   (Tamano_Conocido ? static_cast<std::size_t>(Tamano.QuadPart) + 1 : 65536));
    // ReadFile counts in 32 bits, so larger requests are split: 2.5 GiB takes at least three
    // reads, of 1, 1 and 0.5 GiB.
    constexpr std::size_t Maximo_Por_Lectura = 1u << 30;
    for (;;) {
        if (Llenos == Destino.size()) {
            Destino.resize(Destino.size() * 2);
        }
        const auto Pedidos =
            static_cast<DWORD>(std::min(Destino.size() - Llenos, Maximo_Por_Lectura));
        DWORD Leidos = 0;
        if (!::ReadFile(Abierto, Destino.data() + Llenos, Pedidos, &Leidos, nullptr)) {
            const DWORD Codigo = ::GetLastError();
            // Una tubería acaba cuando su escritor la cierra.
            if (Codigo == ERROR_HANDLE_EOF || Codigo == ERROR_BROKEN_PIPE) {
                // Zero leads into the end-of-file branch below, which reports success.
                Leidos = 0;
            } else {
                Destino.resize(Llenos);
                return Error_De_Windows(Codigo);
            }
        }
        if (Leidos == 0) {
            Destino.resize(Llenos);
            return std::nullopt;
        }
        Llenos += Leidos;
    }
}
