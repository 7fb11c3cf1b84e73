#include "Pico_Hijo.h"
#include "Plataforma.h"
#include "Rutas_Windows.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

constexpr DWORD Milisegundos_Hijo = 60'000;

[[noreturn]] void Fallar(const std::string& Que) {
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), Que);
}

// Un manejador que se cierra pase lo que pase.
struct TManejador {
    HANDLE Valor = nullptr;
    ~TManejador() {
        if (Valor != nullptr) {
            ::CloseHandle(Valor);
        }
    }
};

// Lo que el hijo escribe hasta cerrar su salida.
std::string Leer_Todo(HANDLE Lectura) {
    std::string Texto;
    char Bloque[256];
    DWORD Leidos = 0;
    while (::ReadFile(Lectura, Bloque, sizeof Bloque, &Leidos, nullptr) && Leidos > 0) {
        Texto.append(Bloque, Leidos);
    }
    return Texto;
}

} // namespace

// Sin fork, el hijo es recorrido_memoria.exe, que está junto a este ejecutable y escribe su
// propio pico en la salida, que llega por una tubería.
long Pico_De_Hijo(const std::string& Carpeta) {
    const std::wstring Programa =
        Rutas_Windows::Ancho(Plataforma::Carpeta_Ejecutable() + "/recorrido_memoria.exe");
    std::wstring Linea = L"\"" + Programa + L"\" \"" + Rutas_Windows::Ancho(Carpeta) + L"\"";
    SECURITY_ATTRIBUTES Heredable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    TManejador Lectura, Escritura;
    if (!::CreatePipe(&Lectura.Valor, &Escritura.Valor, &Heredable, 0) ||
        !::SetHandleInformation(Lectura.Valor, HANDLE_FLAG_INHERIT, 0)) {
        Fallar("CreatePipe");
    }
    STARTUPINFOW Inicio{};
    Inicio.cb = sizeof Inicio;
    Inicio.dwFlags = STARTF_USESTDHANDLES;
    Inicio.hStdOutput = Escritura.Valor;
    Inicio.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION Datos{};
    if (!::CreateProcessW(Programa.c_str(), Linea.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          nullptr, &Inicio, &Datos)) {
        Fallar("CreateProcessW recorrido_memoria.exe");
    }
    const TManejador Proceso{Datos.hProcess}, Hilo{Datos.hThread};
    // Sin la copia del padre, la tubería se acaba cuando el hijo cierra la suya.
    ::CloseHandle(std::exchange(Escritura.Valor, nullptr));
    const std::string Salida = Leer_Todo(Lectura.Valor);
    if (::WaitForSingleObject(Proceso.Valor, Milisegundos_Hijo) != WAIT_OBJECT_0) {
        ::TerminateProcess(Proceso.Valor, 1);
        throw std::runtime_error("el proceso hijo no terminó recorriendo " + Carpeta);
    }
    DWORD Codigo = 1;
    ::GetExitCodeProcess(Proceso.Valor, &Codigo);
    const long Pico = Codigo == 0 ? std::atol(Salida.c_str()) : 0;
    if (Pico <= 0) {
        throw std::runtime_error("el proceso hijo no dio su pico recorriendo " + Carpeta);
    }
    return Pico;
}
