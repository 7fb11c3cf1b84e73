/*
 * Runs a program with CreateProcessW, collects both its outputs through one pipe and returns them
 * with the exit code. Windows passes a single command line instead of a list, so each argument is
 * quoted in a way that lets the program split it again. The pipe is read to its end before waiting
 * for the process, because a full pipe would stop the child.
 */
#include "Programa_Externo.h"
#include "Rutas_Windows.h"

#include <stdexcept>
#include <utility>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// Reads GetLastError, so it has to be called before another Windows call replaces the error.
[[noreturn]] void Fallar(const std::string& Que) {
    throw std::runtime_error(Que + ": error de Windows " + std::to_string(::GetLastError()));
}

// Un argumento como lo separa de nuevo CommandLineToArgvW: entre comillas, con las barras
// inversas que preceden a una comilla (o al final) duplicadas.
std::wstring Entre_Comillas(const std::wstring& Argumento) {
    std::wstring Resultado = L"\"";
    std::size_t Barras = 0;
    for (const wchar_t Letra : Argumento) {
        if (Letra == L'\\') {
            ++Barras;
            continue;
        }
        // Barras counts the backslashes just before this character. One before a quote becomes
        // three, two to stand for itself and one to escape the quote; one before a letter stays
        // single.
        Resultado.append(Letra == L'"' ? 2 * Barras + 1 : Barras, L'\\');
        Barras = 0;
        Resultado += Letra;
    }
    // The closing quote comes next, so a final backslash is doubled to keep it from escaping that
    // quote.
    Resultado.append(2 * Barras, L'\\');
    return Resultado + L"\"";
}

// Closes its handle on every way out, including when Fallar throws. A copy would close the same
// handle twice, so objects of this type must not be copied.
struct TManejador {
    HANDLE Valor = nullptr;
    ~TManejador() {
        if (Valor != nullptr && Valor != INVALID_HANDLE_VALUE) {
            ::CloseHandle(Valor);
        }
    }
};

} // namespace

TEjecucion_Programa Ejecutar_Programa(const std::string& Programa,
                                      const std::vector<std::string>& Argumentos,
                                      const std::string& Desde) {
    const std::wstring Ruta = Rutas_Windows::Ancho(Programa);
    std::wstring Linea = Entre_Comillas(Ruta);
    for (const auto& Argumento : Argumentos) {
        Linea += L" " + Entre_Comillas(Rutas_Windows::Ancho(Argumento));
    }
    SECURITY_ATTRIBUTES Heredable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    TManejador Lectura;
    TManejador Escritura;
    // Both ends are created inheritable, and the reading end is then taken out, so that the child
    // receives only the writing one.
    if (!::CreatePipe(&Lectura.Valor, &Escritura.Valor, &Heredable, 0) ||
        !::SetHandleInformation(Lectura.Valor, HANDLE_FLAG_INHERIT, 0)) {
        Fallar("CreatePipe");
    }
    TManejador Nada;
    Nada.Valor = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &Heredable,
                               OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW Inicio{};
    Inicio.cb = sizeof Inicio;
    Inicio.dwFlags = STARTF_USESTDHANDLES;
    Inicio.hStdInput = Nada.Valor;
    Inicio.hStdOutput = Escritura.Valor;
    Inicio.hStdError = Escritura.Valor;
    const std::wstring Carpeta = Rutas_Windows::Ancho(Desde);
    PROCESS_INFORMATION Proceso{};
    // CreateProcessW may modify the command line, hence the writable Linea.data(). Inheritance
    // must be TRUE for the child to receive the standard handles, and a null folder means the
    // parent's current one.
    if (!::CreateProcessW(Ruta.c_str(), Linea.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          Carpeta.empty() ? nullptr : Carpeta.c_str(), &Inicio, &Proceso)) {
        Fallar("CreateProcessW " + Programa);
    }
    TManejador Hilo{Proceso.hThread};
    TManejador Hijo{Proceso.hProcess};
    // Sin la copia del padre, la tubería acaba cuando el hijo cierra la suya.
    ::CloseHandle(std::exchange(Escritura.Valor, nullptr));
    TEjecucion_Programa Ejecucion;
    char Trozo[4096];
    DWORD Leidos = 0;
    // When the last writing end closes, ReadFile fails with a broken pipe, and that is the normal
    // end of the loop.
    while (::ReadFile(Lectura.Valor, Trozo, sizeof Trozo, &Leidos, nullptr) && Leidos > 0) {
        Ejecucion.Salida.append(Trozo, Leidos);
    }
    ::WaitForSingleObject(Hijo.Valor, INFINITE);
    DWORD Codigo = 0;
    if (::GetExitCodeProcess(Hijo.Valor, &Codigo)) {
        // Codes above the int range turn negative: 0xC0000005 becomes -1073741819. If the code
        // cannot be read, Estado keeps its -1.
        Ejecucion.Estado = static_cast<int>(Codigo);
    }
    return Ejecucion;
}
