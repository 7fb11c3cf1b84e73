#include "Errores_Posix.h"
#include "Plataforma.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// stat follows symbolic links, so a link to a regular file counts; a failed stat reads as false.
bool Es_Archivo_Regular(const std::string& Ruta) {
    struct stat Datos {};
    return ::stat(Ruta.c_str(), &Datos) == 0 && S_ISREG(Datos.st_mode);
}

// Only A to Z change. The bytes of a multibyte UTF-8 letter pass through untouched, so "É" and "é"
// stay different.
char Minuscula_Ascii(char Letra) {
    return Letra >= 'A' && Letra <= 'Z' ? static_cast<char>(Letra - 'A' + 'a') : Letra;
}

bool Iguales_Sin_Mayusculas(std::string_view Uno, std::string_view Otro) {
    // The form with both ends also compares lengths, so a mere prefix does not match.
    return std::equal(Uno.begin(), Uno.end(), Otro.begin(), Otro.end(),
                      [](char A, char B) { return Minuscula_Ascii(A) == Minuscula_Ascii(B); });
}

bool Es_Absoluta(const char* Ruta) {
    return Ruta != nullptr && Ruta[0] == '/';
}

// Sin las "/" del final: "/" queda vacía, y se le añaden partes que empiezan por "/".
std::string Sin_Barra_Final(std::string Ruta) {
    while (!Ruta.empty() && Ruta.back() == '/') {
        Ruta.pop_back();
    }
    return Ruta;
}

// La carpeta personal: $HOME si es absoluta; si no, la de la cuenta del usuario.
std::optional<std::string> Carpeta_Personal() {
    const char* Casa = std::getenv("HOME");
    if (Es_Absoluta(Casa)) {
        return Sin_Barra_Final(Casa);
    }
    long Tamano = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string Bufer(Tamano > 0 ? static_cast<std::size_t>(Tamano) : 16384, '\0');
    passwd Cuenta{};
    passwd* Hallada = nullptr;
    while (::getpwuid_r(::getuid(), &Cuenta, Bufer.data(), Bufer.size(), &Hallada) == ERANGE) {
        Bufer.resize(Bufer.size() * 2);
    }
    if (Hallada == nullptr || !Es_Absoluta(Hallada->pw_dir)) {
        return std::nullopt;
    }
    return Sin_Barra_Final(Hallada->pw_dir);
}

struct TCerrar_Carpeta {
    void operator()(DIR* Carpeta) const { ::closedir(Carpeta); }
};

int Descriptor_De(std::intptr_t Manejador) {
    return static_cast<int>(Manejador);
}

// Texto, escrito en el juego de caracteres de la configuración regional Nombre, en UTF-8; nada si
// no se puede convertir.
std::optional<std::string> Utf8_De_Local(std::string_view Texto, const char* Nombre) {
    const locale_t Local = Nombre == nullptr ? locale_t{} : ::newlocale(LC_CTYPE_MASK, Nombre, {});
    if (Local == locale_t{}) {
        return std::nullopt;
    }
    const iconv_t Conversion = ::iconv_open("UTF-8", ::nl_langinfo_l(CODESET, Local));
    ::freelocale(Local);
    if (Conversion == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string Entrada(Texto);
    std::string Salida(4 * Texto.size(), '\0');
    char* Desde = Entrada.data();
    char* Hasta = Salida.data();
    std::size_t Quedan = Entrada.size();
    std::size_t Caben = Salida.size();
    const bool Convertido = ::iconv(Conversion, &Desde, &Quedan, &Hasta, &Caben) != std::size_t(-1);
    ::iconv_close(Conversion);
    if (!Convertido || Quedan != 0) {
        return std::nullopt;
    }
    Salida.resize(Salida.size() - Caben);
    return Salida;
}

} // namespace

namespace Plataforma {

TArchivo_Datos::~TArchivo_Datos() {
    if (Abierto()) {
        ::close(Descriptor_De(Manejador));
    }
}

TArchivo_Datos::TArchivo_Datos(TArchivo_Datos&& Otro) noexcept
    : Manejador(std::exchange(Otro.Manejador, -1)) {}

TArchivo_Datos& TArchivo_Datos::operator=(TArchivo_Datos&& Otro) noexcept {
    // Without this test a self-move would close the descriptor and then keep its stale number.
    if (this != &Otro) {
        if (Abierto()) {
            ::close(Descriptor_De(Manejador));
        }
        Manejador = std::exchange(Otro.Manejador, -1);
    }
    return *this;
}

// O_NONBLOCK hace que abrir una FIFO sin escritor vuelva enseguida en lugar de esperarlo; el
// tipo se mira en el descriptor ya abierto, así que cambiar el archivo entre la búsqueda y la
// apertura no engaña. A un archivo regular esa bandera no le cambia nada, pero se quita.
void TArchivo_Datos::Abrir(const std::string& Ruta) {
    if (Abierto()) {
        Cerrar();
    }
    // Nuevo owns the descriptor until the checks below have passed, so any throw closes it and
    // leaves this object closed.
    TArchivo_Datos Nuevo;
    Nuevo.Manejador = ::open(Ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (!Nuevo.Abierto()) {
        throw Error_De_Apertura(errno, Ruta);
    }
    const int Descriptor = Descriptor_De(Nuevo.Manejador);
    struct stat Datos {};
    if (::fstat(Descriptor, &Datos) != 0) {
        throw Error_De_Errno(errno);
    }
    if (!S_ISREG(Datos.st_mode)) {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Archivo_No_Encontrado);
    }
    // Reads the flags first so that only O_NONBLOCK is cleared and the others survive.
    const int Banderas = ::fcntl(Descriptor, F_GETFL);
    if (Banderas < 0 || ::fcntl(Descriptor, F_SETFL, Banderas & ~O_NONBLOCK) != 0) {
        throw Error_De_Errno(errno);
    }
    *this = std::move(Nuevo);
}

bool TArchivo_Datos::Abierto() const noexcept {
    return Manejador >= 0;
}

std::int64_t TArchivo_Datos::Tamano() const {
    if (!Abierto()) {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Archivo_No_Abierto);
    }
    struct stat Datos {};
    if (::fstat(Descriptor_De(Manejador), &Datos) != 0) {
        throw Error_De_Errno(errno);
    }
    return Datos.st_size;
}

std::size_t TArchivo_Datos::Leer_En(std::int64_t Desde, void* Destino, std::size_t Bytes) {
    if (!Abierto()) {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Archivo_No_Abierto);
    }
    if (Desde < 0) {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Posicion_Negativa);
    }
    auto* const Salida = static_cast<unsigned char*>(Destino);
    std::size_t Llenos = 0;
    while (Llenos < Bytes) {
        // pread takes the position explicitly and leaves the descriptor's own offset alone. If 100
        // bytes are wanted from 40 and the first read gives 60, the next asks for 40 at position
        // 100.
        const ssize_t Leidos =
            ::pread(Descriptor_De(Manejador), Salida + Llenos, Bytes - Llenos,
                    static_cast<off_t>(Desde + static_cast<std::int64_t>(Llenos)));
        if (Leidos > 0) {
            Llenos += static_cast<std::size_t>(Leidos);
        } else if (Leidos == 0) {
            break;
        } else if (errno != EINTR) {
            throw Error_De_Errno(errno);
        }
    }
    return Llenos;
}

void TArchivo_Datos::Cerrar() {
    if (!Abierto()) {
        return;
    }
    // Manejador becomes -1 before the result is known, so a failed close is not repeated on a
    // number the system may already have given to another file.
    if (::close(Descriptor_De(std::exchange(Manejador, -1))) != 0) {
        throw Error_De_Errno(errno);
    }
}

// /proc/self/exe da los bytes de la ruta tal cual, aunque no sean UTF-8.
std::string Carpeta_Ejecutable() {
    std::string Ruta(256, '\0');
    for (;;) {
        const ssize_t Longitud = ::readlink("/proc/self/exe", Ruta.data(), Ruta.size());
        if (Longitud < 0) {
            throw Error_De_Errno(errno);
        }
        // readlink neither adds a null nor reports truncation, so a result that fills the buffer
        // may be cut. A 300-byte path fills the 256 bytes, and is read whole once the buffer has
        // 512.
        if (static_cast<std::size_t>(Longitud) < Ruta.size()) {
            Ruta.resize(static_cast<std::size_t>(Longitud));
            break;
        }
        Ruta.resize(Ruta.size() * 2);
    }
    return Carpeta_De(Ruta);
}

std::optional<std::string> Carpeta_Datos_Usuario() {
    const char* Datos = std::getenv("XDG_DATA_HOME");
    if (Es_Absoluta(Datos)) {
        return Sin_Barra_Final(Datos);
    }
    const auto Casa = Carpeta_Personal();
    if (!Casa) {
        return std::nullopt;
    }
    return *Casa + "/.local/share";
}

std::string Nombre_Programa(int Cantidad, char** Valores) {
    if (Cantidad < 1 || Valores[0] == nullptr) {
        return {};
    }
    const std::string_view Ruta = Valores[0];
    const auto Barra = Ruta.rfind('/');
    return std::string(Barra == std::string_view::npos ? Ruta : Ruta.substr(Barra + 1));
}

std::optional<std::string> Buscar_Archivo(const std::string& Carpeta, const std::string& Nombre) {
    if (Es_Archivo_Regular(Carpeta + Nombre)) {
        return Carpeta + Nombre;
    }
    const std::unique_ptr<DIR, TCerrar_Carpeta> Directorio(::opendir(Carpeta.c_str()));
    if (!Directorio) {
        return std::nullopt;
    }
    // Entre varios candidatos gana el menor nombre, para no depender del orden de readdir.
    std::optional<std::string> Elegido;
    while (const dirent* Elemento = ::readdir(Directorio.get())) {
        // This view points into the readdir entry, which the next call may overwrite; assigning it
        // to Elegido copies the characters.
        const std::string_view Candidato = Elemento->d_name;
        // The file check comes last because it costs a stat, needed only for a name that would
        // replace the current choice.
        if (Iguales_Sin_Mayusculas(Candidato, Nombre) && (!Elegido || Candidato < *Elegido) &&
            Es_Archivo_Regular(Carpeta + std::string(Candidato))) {
            Elegido = Candidato;
        }
    }
    if (!Elegido) {
        return std::nullopt;
    }
    return Carpeta + *Elegido;
}

std::vector<std::string> Argumentos_Programa(int Cantidad, char** Valores) {
    // With a count of 0 the range below would start past its end.
    if (Cantidad <= 1) {
        return {};
    }
    return {Valores + 1, Valores + Cantidad};
}

std::string Carpeta_Con_Separador(const std::string& Carpeta) {
    return Carpeta.empty() || Carpeta.back() != '/' ? Carpeta + '/' : Carpeta;
}

std::string Ruta_Visible(const std::string& Ruta) {
    return Ruta;
}

// El de la configuración regional de la biblioteca C (LC_NUMERIC), que Qt toma del entorno. Viene
// en el juego de caracteres de esa configuración (fr_FR.ISO-8859-1 da el byte 0xA0), que puede no
// ser el de LC_CTYPE: Qt pasa LC_CTYPE a UTF-8 y deja LC_NUMERIC como estaba.
std::string Separador_Miles() {
    const std::lconv* Convenciones = std::localeconv();
    if (Convenciones == nullptr || Convenciones->thousands_sep == nullptr) {
        return ",";
    }
    const std::string_view Separador = Convenciones->thousands_sep;
    if (std::all_of(Separador.begin(), Separador.end(),
                    [](char Letra) { return static_cast<unsigned char>(Letra) < 0x80; })) {
        return std::string(Separador);
    }
    return Utf8_De_Local(Separador, std::setlocale(LC_NUMERIC, nullptr)).value_or(",");
}

} // namespace Plataforma
