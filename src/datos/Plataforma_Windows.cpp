/*
 * Win32 implementation of the Plataforma functions. Paths arrive as UTF-8, pass through Ancho to
 * the wide system calls and come back through Utf8, in most cases with "/" as separator.
 * TArchivo_Datos owns one handle, stored as an integer whose -1 is INVALID_HANDLE_VALUE and means
 * closed: Abrir sets it, Tamano and Leer_En require it, and Cerrar, a move or the destructor gives
 * it up. Each read carries its own position, so reads do not depend on their order. Lookups that
 * may find nothing return an empty optional, while failed file operations throw.
 */
#include "Errores_Windows.h"
#include "Plataforma.h"
#include "Rutas_Windows.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// Tras windows.h, que define lo que usan.
#include <shellapi.h>
#include <shlobj.h>

namespace Plataforma {

namespace {

using Rutas_Windows::Ancho;
using Rutas_Windows::Utf8;

HANDLE Manejador_De(std::intptr_t Valor) {
    return reinterpret_cast<HANDLE>(Valor);
}

bool Es_Carpeta(DWORD Atributos) {
    return Atributos != INVALID_FILE_ATTRIBUTES && (Atributos & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Una ruta de Windows con "/" de separador, como las demás del programa.
std::string Con_Barras(const std::wstring& Ruta) {
    std::string Texto = Utf8(Ruta);
    std::replace(Texto.begin(), Texto.end(), '\\', '/');
    return Texto;
}

// La ruta del ejecutable en marcha. Bajo Wine, /proc/self/exe es Wine mismo: la ruta sale del
// módulo.
std::string Ruta_Modulo() {
    std::wstring Ruta(MAX_PATH, L'\0');
    // A path that does not fit is cut and the call returns the full buffer size, so only a smaller
    // count proves the path is whole. With 260 units, a result of 260 means trying again with 520.
    for (;;) {
        const DWORD Unidades =
            ::GetModuleFileNameW(nullptr, Ruta.data(), static_cast<DWORD>(Ruta.size()));
        if (Unidades == 0) {
            Lanzar_Ultimo_Error_Windows();
        }
        if (Unidades < Ruta.size()) {
            Ruta.resize(Unidades);
            return Con_Barras(Ruta);
        }
        Ruta.resize(Ruta.size() * 2);
    }
}

// Ordinal comparison ignores case without depending on the user's language. The -1 tells the call
// that Otro ends in a null.
bool Iguales_Sin_Mayusculas(const std::wstring& Uno, const wchar_t* Otro) {
    return ::CompareStringOrdinal(Uno.c_str(), static_cast<int>(Uno.size()), Otro, -1, TRUE) ==
           CSTR_EQUAL;
}

} // namespace

TArchivo_Datos::~TArchivo_Datos() {
    if (Abierto()) {
        ::CloseHandle(Manejador_De(Manejador));
    }
}

// The source is left at -1, so its destructor does not close the handle that now belongs to this
// object.
TArchivo_Datos::TArchivo_Datos(TArchivo_Datos&& Otro) noexcept
    : Manejador(std::exchange(Otro.Manejador, -1)) {}

TArchivo_Datos& TArchivo_Datos::operator=(TArchivo_Datos&& Otro) noexcept {
    // Without this check, moving an object onto itself would close its own handle.
    if (this != &Otro) {
        if (Abierto()) {
            ::CloseHandle(Manejador_De(Manejador));
        }
        Manejador = std::exchange(Otro.Manejador, -1);
    }
    return *this;
}

void TArchivo_Datos::Abrir(const std::string& Ruta) {
    // The previous file is closed first, so any failure further down leaves the object closed
    // rather than still reading the old file.
    if (Abierto()) {
        Cerrar();
    }
    const std::wstring Ruta_Ancha = Ancho(Ruta);
    // Una carpeta no se puede abrir como archivo: cuenta como que no existe.
    if (Es_Carpeta(::GetFileAttributesW(Ruta_Ancha.c_str()))) {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Archivo_No_Encontrado);
    }
    // Sharing read, write and delete is what lets others keep using, renaming or deleting the file
    // while it is open here.
    const HANDLE Nuevo = ::CreateFileW(Ruta_Ancha.c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Nuevo == INVALID_HANDLE_VALUE) {
        Lanzar_Ultimo_Error_Windows();
    }
    // Una tubería, la consola u otro dispositivo tampoco es un archivo de datos.
    if (::GetFileType(Nuevo) != FILE_TYPE_DISK) {
        ::CloseHandle(Nuevo);
        throw TError_Entrada_Salida(TError_Entrada_Salida::Archivo_No_Encontrado);
    }
    // The handle is stored only once every check has passed; until then the object counts as
    // closed.
    Manejador = reinterpret_cast<std::intptr_t>(Nuevo);
}

bool TArchivo_Datos::Abierto() const noexcept {
    return Manejador_De(Manejador) != INVALID_HANDLE_VALUE;
}

std::int64_t TArchivo_Datos::Tamano() const {
    if (!Abierto()) {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Archivo_No_Abierto);
    }
    LARGE_INTEGER Bytes{};
    if (!::GetFileSizeEx(Manejador_De(Manejador), &Bytes)) {
        Lanzar_Ultimo_Error_Windows();
    }
    return Bytes.QuadPart;
}

// Reads at an explicit position and loops until the request is filled or the file ends. Zero Bytes
// returns 0 without touching the system, but only after the open and position checks.
std::size_t TArchivo_Datos::Leer_En(std::int64_t Desde, void* Destino, std::size_t Bytes) {
    if (!Abierto()) {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Archivo_No_Abierto);
    }
    if (Desde < 0) {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Posicion_Negativa);
    }
    // ReadFile lee como mucho 4 GiB - 1 de una vez: los tramos mayores se piden por partes.
    constexpr std::size_t Maximo_Por_Lectura = 1u << 30;
    auto* Bytes_Destino = static_cast<unsigned char*>(Destino);
    std::size_t Llenos = 0;
    while (Llenos < Bytes) {
        const std::uint64_t Posicion = static_cast<std::uint64_t>(Desde) + Llenos;
        // The handle was opened without FILE_FLAG_OVERLAPPED, so ReadFile still waits for the data
        // and this structure only says where to read. The position is split in two halves: 5 GiB
        // is 0x140000000, which gives Offset 0x40000000 and OffsetHigh 1.
        OVERLAPPED Lugar{};
        Lugar.Offset = static_cast<DWORD>(Posicion & 0xFFFFFFFFu);
        Lugar.OffsetHigh = static_cast<DWORD>(Posicion >> 32);
        // A request of 2.5 GiB goes out as 1 GiB, 1 GiB and 0.5 GiB, if no read comes back short.
        const auto Pedidos = static_cast<DWORD>(std::min(Bytes - Llenos, Maximo_Por_Lectura));
        DWORD Leidos = 0;
        if (!::ReadFile(Manejador_De(Manejador), Bytes_Destino + Llenos, Pedidos, &Leidos,
                        &Lugar)) {
            const DWORD Codigo = ::GetLastError();
            // With an explicit position, reading at or past the end fails with this code instead
            // of returning zero bytes. It is a normal end, so what was already read is returned.
            if (Codigo == ERROR_HANDLE_EOF) {
                break;
            }
            throw Error_De_Windows(Codigo);
        }
        if (Leidos == 0) {
            break;
        }
        Llenos += Leidos;
    }
    return Llenos;
}

void TArchivo_Datos::Cerrar() {
    if (!Abierto()) {
        return;
    }
    // The member becomes -1 before closing, so even if CloseHandle fails the object is closed and
    // the destructor does not try the same handle again.
    const HANDLE Anterior = Manejador_De(std::exchange(Manejador, -1));
    if (!::CloseHandle(Anterior)) {
        Lanzar_Ultimo_Error_Windows();
    }
}

std::string Carpeta_Ejecutable() {
    const std::string Ruta = Ruta_Modulo();
    // Searching for "/" alone is enough because Ruta_Modulo has already replaced every "\".
    const auto Barra = Ruta.rfind('/');
    return Barra == std::string::npos ? Ruta : Ruta.substr(0, Barra);
}

// La carpeta conocida de la cuenta (no la variable de entorno, que cualquiera cambia), sin
// comprobar que exista.
std::optional<std::string> Carpeta_Datos_Usuario() {
    struct TLiberar_Tarea {
        void operator()(wchar_t* Ruta) const noexcept { ::CoTaskMemFree(Ruta); }
    };
    wchar_t* Ruta = nullptr;
    const HRESULT Resultado =
        ::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DONT_VERIFY, nullptr, &Ruta);
    // The system asks for this block to be freed whether the call succeeds or not, so it gets its
    // owner before the result is checked.
    const std::unique_ptr<wchar_t, TLiberar_Tarea> Liberar(Ruta);
    if (FAILED(Resultado) || Ruta == nullptr) {
        return std::nullopt;
    }
    std::string Carpeta = Con_Barras(Ruta);
    while (!Carpeta.empty() && Carpeta.back() == '/') {
        Carpeta.pop_back();
    }
    return Carpeta;
}

// El del módulo en marcha: los argumentos de la línea de órdenes los escribe quien lo lanza.
std::string Nombre_Programa(int, char**) {
    try {
        const std::string Ruta = Ruta_Modulo();
        // If there is no "/", rfind gives npos and npos + 1 wraps to 0, which keeps the whole
        // text. The next line cuts at the last dot only: "a.b.exe" gives "a.b", and a name without
        // a dot stays whole.
        const std::string Archivo = Ruta.substr(Ruta.rfind('/') + 1);
        return Archivo.substr(0, Archivo.rfind('.'));
    } catch (const TError_Entrada_Salida&) {
        // A failure to read the module path becomes an empty name, the same answer as having no
        // name.
        return {};
    }
}

std::optional<std::string> Buscar_Archivo(const std::string& Carpeta, const std::string& Nombre) {
    // Los comodines no forman parte de ningún nombre de archivo.
    if (Nombre.empty() || Nombre.find_first_of("*?") != std::string::npos) {
        return std::nullopt;
    }
    std::wstring Carpeta_Ancha;
    std::wstring Nombre_Ancho;
    try {
        Carpeta_Ancha = Ancho(Carpeta);
        Nombre_Ancho = Ancho(Nombre);
    } catch (const TError_Entrada_Salida&) {
        // Text that cannot be converted to UTF-16 cannot be looked up, so it counts as not found
        // instead of raising an error.
        return std::nullopt;
    }
    // Sin comodines, FindFirstFileW busca ese nombre sin distinguir mayúsculas y lo da tal
    // como está en la carpeta.
    WIN32_FIND_DATAW Hallado{};
    const HANDLE Busqueda = ::FindFirstFileW((Carpeta_Ancha + Nombre_Ancho).c_str(), &Hallado);
    if (Busqueda == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    std::optional<std::string> Elegido;
    do {
        const DWORD Atributos = Hallado.dwFileAttributes;
        // The search can also match a file by its short 8.3 alias. Comparing with the long name in
        // cFileName discards those matches, as well as folders and devices.
        if ((Atributos & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0 &&
            Iguales_Sin_Mayusculas(Nombre_Ancho, Hallado.cFileName)) {
            std::string Como_Esta = Utf8(Hallado.cFileName);
            // Keeping the smallest name makes the answer independent of the order in which the
            // folder lists its entries.
            if (!Elegido || Como_Esta < *Elegido) {
                Elegido = std::move(Como_Esta);
            }
        }
    } while (::FindNextFileW(Busqueda, &Hallado));
    ::FindClose(Busqueda);
    if (!Elegido) {
        return std::nullopt;
    }
    return Carpeta + *Elegido;
}

std::vector<std::string> Argumentos_Programa(int, char**) {
    struct TLiberar_Local {
        void operator()(wchar_t** Bloque) const noexcept { ::LocalFree(Bloque); }
    };
    int Cantidad = 0;
    // The array and its strings are one single block, so one LocalFree releases it all; each
    // argument is copied to UTF-8 before that happens.
    const std::unique_ptr<wchar_t*, TLiberar_Local> Valores(
        ::CommandLineToArgvW(::GetCommandLineW(), &Cantidad));
    if (!Valores) {
        Lanzar_Ultimo_Error_Windows();
    }
    std::vector<std::string> Argumentos;
    for (int Cual = 1; Cual < Cantidad; ++Cual) {
        Argumentos.push_back(Utf8(Valores.get()[Cual]));
    }
    return Argumentos;
}

std::string Carpeta_Con_Separador(const std::string& Carpeta) {
    return Carpeta.empty() || (Carpeta.back() != '/' && Carpeta.back() != '\\') ? Carpeta + '/'
                                                                                : Carpeta;
}

std::string Ruta_Visible(const std::string& Ruta) {
    std::string Nativa = Ruta;
    std::replace(Nativa.begin(), Nativa.end(), '/', '\\');
    return Nativa;
}

std::string Separador_Miles() {
    wchar_t Separador[8] = {};
    const int Unidades = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, Separador,
                                           static_cast<int>(std::size(Separador)));
    if (Unidades <= 0) {
        return ",";
    }
    // La cuenta incluye el nulo final.
    return Utf8(std::wstring_view(Separador, static_cast<std::size_t>(Unidades - 1)));
}

} // namespace Plataforma
