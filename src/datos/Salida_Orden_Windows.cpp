/*
 * Writes bytes to the process's standard output or error through Win32 and closes that handle.
 * Escribir asks for the handle on each call, tests whether it is a console, and sends the bytes as
 * UTF-16 through WriteConsoleW or unchanged through WriteFile. System failures in those writes
 * leave as exceptions. Each call converts its bytes on its own, so console text must arrive cut at
 * whole UTF-8 characters.
 */
#include "Errores_Windows.h"
#include "Salida_Orden.h"

#include <algorithm>
#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

HANDLE Manejador(TCanal Canal) {
    return ::GetStdHandle(Canal == TCanal::Estandar ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

// Sin salida (un programa de ventanas que nadie redirigió) no hay dónde escribir.
HANDLE Manejador_Valido(TCanal Canal) {
    const HANDLE Salida = Manejador(Canal);
    if (Salida == nullptr || Salida == INVALID_HANDLE_VALUE) {
        throw Error_De_Windows(ERROR_INVALID_HANDLE);
    }
    return Salida;
}

bool Es_Consola(HANDLE Salida) {
    DWORD Modo = 0;
    // GetConsoleMode succeeds only on console handles, so files and pipes give false; the mode
    // itself is not used.
    return ::GetConsoleMode(Salida, &Modo) != 0;
}

// Lo que no es UTF-8 pasa a U+FFFD, como en el resto del programa.
std::wstring Texto_Ancho(std::string_view Bytes) {
    const int Longitud = static_cast<int>(Bytes.size());
    // One unit per byte is enough: up to three UTF-8 bytes give one UTF-16 unit and four give two.
    // "é" reserves 2 and keeps 1.
    std::wstring Ancho(Bytes.size(), L'\0');
    const int Unidades = ::MultiByteToWideChar(CP_UTF8, 0, Bytes.data(), Longitud, Ancho.data(),
                                               static_cast<int>(Ancho.size()));
    Ancho.resize(static_cast<std::size_t>(std::max(Unidades, 0)));
    return Ancho;
}

// La consola recibe caracteres, no bytes: así se ven bien con cualquier página de códigos.
void Escribir_Consola(HANDLE Consola, std::string_view Bytes) {
    const std::wstring Ancho = Texto_Ancho(Bytes);
    std::wstring_view Resto = Ancho;
    while (!Resto.empty()) {
        DWORD Escritos = 0;
        const auto Pedidos = static_cast<DWORD>(std::min<std::size_t>(Resto.size(), 1u << 14));
        if (!::WriteConsoleW(Consola, Resto.data(), Pedidos, &Escritos, nullptr)) {
            Lanzar_Ultimo_Error_Windows();
        }
        Resto.remove_prefix(Escritos);
    }
}

void Escribir_Archivo(HANDLE Archivo, std::string_view Bytes) {
    while (!Bytes.empty()) {
        DWORD Escritos = 0;
        // The cap keeps a 64-bit size from being cut by the cast to DWORD; the loop sends the
        // rest.
        const auto Pedidos = static_cast<DWORD>(std::min<std::size_t>(Bytes.size(), 1u << 30));
        if (!::WriteFile(Archivo, Bytes.data(), Pedidos, &Escritos, nullptr)) {
            Lanzar_Ultimo_Error_Windows();
        }
        Bytes.remove_prefix(Escritos);
    }
}

} // namespace

namespace Canal_Salida {

void Escribir(TCanal Canal, std::string_view Bytes) {
    const HANDLE Salida = Manejador_Valido(Canal);
    if (Es_Consola(Salida)) {
        Escribir_Consola(Salida, Bytes);
    } else {
        Escribir_Archivo(Salida, Bytes);
    }
}

void Cerrar(TCanal Canal) {
    const HANDLE Salida = Manejador(Canal);
    // Unlike in Escribir, a missing handle is no error here, and a console is left open.
    if (Salida == nullptr || Salida == INVALID_HANDLE_VALUE || Es_Consola(Salida)) {
        return;
    }
    if (!::CloseHandle(Salida)) {
        Lanzar_Ultimo_Error_Windows();
    }
}

} // namespace Canal_Salida
