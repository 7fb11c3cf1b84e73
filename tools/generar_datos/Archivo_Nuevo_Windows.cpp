/*
 * Writes to a temporary file created beside the target and renames it at the end. Descriptor and
 * Temporal are released separately: the first is -1 once the handle is closed, the second is empty
 * once there is nothing to delete. The destructor cleans up whichever remains, so leaving before
 * Terminar succeeds removes the temporary.
 */
#include "Archivo_Nuevo.h"
#include "Error_Entrada_Salida.h"
#include "Error_Generacion.h"
#include "Plataforma.h"
#include "Rutas_Windows.h"

#include <algorithm>
#include <utility>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

constexpr int Intentos_Temporal = 100;

HANDLE Manejador_De(std::intptr_t Valor) {
    return reinterpret_cast<HANDLE>(Valor);
}

std::wstring Ruta_Ancha(const std::string& Ruta) {
    try {
        return Rutas_Windows::Ancho(Ruta);
    } catch (const TError_Entrada_Salida&) {
        // Turns the conversion error into TError_Generacion, the type this class throws for its
        // other failures.
        throw TError_Generacion("no se puede crear " + Plataforma::Ruta_Visible(Ruta) +
                                ": el nombre no es UTF-8");
    }
}

bool Ya_Existe(DWORD Codigo) {
    return Codigo == ERROR_FILE_EXISTS || Codigo == ERROR_ALREADY_EXISTS;
}

} // namespace

TArchivo_Nuevo::TArchivo_Nuevo(std::string Ruta_Archivo) : Ruta(std::move(Ruta_Archivo)) {
    for (int Intento = 1;; ++Intento) {
        Temporal = Ruta_Temporal(Ruta);
        const HANDLE Nuevo = ::CreateFileW(Ruta_Ancha(Temporal).c_str(), GENERIC_WRITE, 0, nullptr,
                                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (Nuevo != INVALID_HANDLE_VALUE) {
            // INVALID_HANDLE_VALUE is -1 as an integer, so the field's initial -1 means no open
            // handle.
            Descriptor = reinterpret_cast<std::intptr_t>(Nuevo);
            return;
        }
        const DWORD Codigo = ::GetLastError();
        // Only a name collision earns another random name; any other error, or the hundredth
        // collision, ends the loop.
        if (!Ya_Existe(Codigo) || Intento == Intentos_Temporal) {
            Temporal.clear();
            Fallo("crear", static_cast<int>(Codigo));
        }
    }
}

TArchivo_Nuevo::~TArchivo_Nuevo() {
    // The handle goes first: it was opened without sharing, so the file could not be deleted while
    // it is open.
    if (Descriptor != -1) {
        ::CloseHandle(Manejador_De(Descriptor));
    }
    if (!Temporal.empty()) {
        ::DeleteFileW(Ruta_Ancha(Temporal).c_str());
    }
}

void TArchivo_Nuevo::Escribir(std::string_view Bytes) {
    // WriteFile takes a 32-bit count, so each request is capped at 1 GiB; 2.5 GiB needs at least
    // three calls.
    constexpr std::size_t Maximo_Por_Escritura = 1u << 30;
    while (!Bytes.empty()) {
        const auto Pedidos = static_cast<DWORD>(std::min(Bytes.size(), Maximo_Por_Escritura));
        DWORD Escritos = 0;
        if (!::WriteFile(Manejador_De(Descriptor), Bytes.data(), Pedidos, &Escritos, nullptr)) {
            Fallo("escribir", static_cast<int>(::GetLastError()));
        }
        Bytes.remove_prefix(Escritos);
    }
}

// Sin MOVEFILE_REPLACE_EXISTING, MoveFileExW no toca un archivo que ya tenga ese nombre.
void TArchivo_Nuevo::Terminar() {
    // Descriptor becomes -1 before the result is known, so a failed close is not repeated by the
    // destructor, which still deletes the temporary.
    if (!::CloseHandle(Manejador_De(std::exchange(Descriptor, -1)))) {
        Fallo("cerrar", static_cast<int>(::GetLastError()));
    }
    if (!::MoveFileExW(Ruta_Ancha(Temporal).c_str(), Ruta_Ancha(Ruta).c_str(), 0)) {
        const DWORD Codigo = ::GetLastError();
        if (Ya_Existe(Codigo)) {
            throw TError_Generacion(Texto_Ya_Existe(Ruta));
        }
        Fallo("crear", static_cast<int>(Codigo));
    }
    // Emptied only after the rename succeeds; on the throwing paths above it keeps its name for
    // the destructor.
    Temporal.clear();
}

void TArchivo_Nuevo::Fallo(const std::string& Accion, int Codigo) const {
    throw TError_Generacion("no se puede " + Accion + " " + Plataforma::Ruta_Visible(Ruta) +
                            ": error de Windows " + std::to_string(Codigo));
}
