/*
 * Starts recorrido_memoria.exe on the given folder, waits for it to end and reads the peak working
 * set through the process handle that is still open. A failed launch or memory query throws
 * std::system_error, while a child that runs out of time or exits with a non-zero code throws
 * std::runtime_error.
 */
#include "Pico_Hijo.h"
#include "Plataforma.h"
#include "Rutas_Windows.h"

#include <stdexcept>
#include <system_error>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// psapi.h necesita antes los tipos de windows.h.
#include <psapi.h>

namespace {

constexpr DWORD Milisegundos_Hijo = 60'000;

[[noreturn]] void Fallar(const std::string& Que) {
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), Que);
}

// Cierra los manejadores del hijo pase lo que pase.
struct TProceso_Hijo {
    PROCESS_INFORMATION Datos{};
    ~TProceso_Hijo() {
        // hProcess is still null if the launch failed, so that throw closes nothing.
        if (Datos.hProcess != nullptr) {
            ::CloseHandle(Datos.hThread);
            ::CloseHandle(Datos.hProcess);
        }
    }
};

} // namespace

// Sin fork, el hijo es recorrido_memoria.exe, que está junto a este ejecutable.
long Pico_De_Hijo(const std::string& Carpeta) {
    const std::wstring Programa =
        Rutas_Windows::Ancho(Plataforma::Carpeta_Ejecutable() + "/recorrido_memoria.exe");
    // The quotes keep a path with spaces as one argument, since the child accepts exactly one. The
    // string is not const because CreateProcessW may write to this buffer.
    std::wstring Linea = L"\"" + Programa + L"\" \"" + Rutas_Windows::Ancho(Carpeta) + L"\"";
    STARTUPINFOW Inicio{};
    Inicio.cb = sizeof Inicio;
    TProceso_Hijo Hijo;
    if (!::CreateProcessW(Programa.c_str(), Linea.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &Inicio, &Hijo.Datos)) {
        Fallar("CreateProcessW recorrido_memoria.exe");
    }
    if (::WaitForSingleObject(Hijo.Datos.hProcess, Milisegundos_Hijo) != WAIT_OBJECT_0) {
        ::TerminateProcess(Hijo.Datos.hProcess, 1);
        throw std::runtime_error("el proceso hijo no terminó recorriendo " + Carpeta);
    }
    DWORD Codigo = 1;
    ::GetExitCodeProcess(Hijo.Datos.hProcess, &Codigo);
    if (Codigo != 0) {
        throw std::runtime_error("el proceso hijo falló recorriendo " + Carpeta);
    }
    // The counters of a finished process stay readable while its handle is open.
    PROCESS_MEMORY_COUNTERS Memoria{};
    if (!::GetProcessMemoryInfo(Hijo.Datos.hProcess, &Memoria, sizeof Memoria)) {
        Fallar("GetProcessMemoryInfo");
    }
    return static_cast<long>(Memoria.PeakWorkingSetSize / 1024);
}
