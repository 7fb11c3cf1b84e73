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

HANDLE Manejador_De(std::intptr_t Valor) {
    return reinterpret_cast<HANDLE>(Valor);
}

std::wstring Ruta_Ancha(const std::string& Ruta) {
    try {
        return Rutas_Windows::Ancho(Ruta);
    } catch (const TError_Entrada_Salida&) {
        throw TError_Generacion("no se puede crear " + Plataforma::Ruta_Visible(Ruta) +
                                ": el nombre no es UTF-8");
    }
}

} // namespace

std::string Texto_Ya_Existe(const std::string& Ruta) {
    return "ya existe " + Plataforma::Ruta_Visible(Ruta) + "; no se sobrescribe nada";
}

TArchivo_Nuevo::TArchivo_Nuevo(std::string Ruta_Archivo) : Ruta(std::move(Ruta_Archivo)) {
    const HANDLE Nuevo = ::CreateFileW(Ruta_Ancha(Ruta).c_str(), GENERIC_WRITE, 0, nullptr,
                                       CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Nuevo == INVALID_HANDLE_VALUE) {
        const DWORD Codigo = ::GetLastError();
        if (Codigo == ERROR_FILE_EXISTS || Codigo == ERROR_ALREADY_EXISTS) {
            throw TError_Generacion(Texto_Ya_Existe(Ruta));
        }
        Fallo("crear", static_cast<int>(Codigo));
    }
    Descriptor = reinterpret_cast<std::intptr_t>(Nuevo);
}

TArchivo_Nuevo::~TArchivo_Nuevo() {
    if (Descriptor != -1) {
        ::CloseHandle(Manejador_De(Descriptor));
        ::DeleteFileW(Ruta_Ancha(Ruta).c_str());
    }
}

void TArchivo_Nuevo::Escribir(std::string_view Bytes) {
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

void TArchivo_Nuevo::Terminar() {
    const HANDLE Cerrando = Manejador_De(std::exchange(Descriptor, -1));
    if (!::CloseHandle(Cerrando)) {
        const DWORD Codigo = ::GetLastError();
        ::DeleteFileW(Ruta_Ancha(Ruta).c_str());
        Fallo("cerrar", static_cast<int>(Codigo));
    }
}

void TArchivo_Nuevo::Fallo(const std::string& Accion, int Codigo) const {
    throw TError_Generacion("no se puede " + Accion + " " + Plataforma::Ruta_Visible(Ruta) +
                            ": error de Windows " + std::to_string(Codigo));
}
