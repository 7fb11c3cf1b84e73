/*
 * Measures how much memory a child process reaches when loading Ubica.txt files of extreme shapes
 * and sizes. Each case is described by a row with a content writer, a zero filling and an optional
 * target; the file is created, loaded in a child, and deleted before the next one. The large table
 * is the exception: it is written once, measured as it is, and also supplies the opening lines of
 * the last case.
 */
#include "Generador_Datos.h"
#include "Geografia.h"
#include "Memoria_Tablas.h"
#include "Proceso_Hijo.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

constexpr long KiB_Por_MiB = 1024;
constexpr std::int64_t Bytes_GiB = std::int64_t{1} << 30;
// Un hijo que no termina en este tiempo muere por SIGALRM y cuenta como fallo.
constexpr unsigned Segundos_Hijo = 120;

[[noreturn]] void Fallo_Del_Sistema(const std::string& Que) {
    throw std::system_error(errno, std::generic_category(), Que);
}

// Un archivo nuevo con Contenido y, detrás, Relleno bytes a cero sin escribir: disperso.
void Crear(const std::string& Ruta, const std::function<void(int)>& Escribir_Contenido,
           std::int64_t Relleno) {
    // O_EXCL makes the call fail if the file is already there, so the previous case must have been
    // deleted.
    const int Descriptor = ::open(Ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (Descriptor < 0) {
        Fallo_Del_Sistema("open " + Ruta);
    }
    Escribir_Contenido(Descriptor);
    const off_t Fin = ::lseek(Descriptor, 0, SEEK_END);
    // Fin is the size after the content; growing by Relleno leaves a hole that reads as zeros, and
    // with 0 the size stays the same.
    if (Fin < 0 || ::ftruncate(Descriptor, Fin + Relleno) != 0 || ::close(Descriptor) != 0) {
        Fallo_Del_Sistema("ftruncate " + Ruta);
    }
}

void Escribir_Todo(int Descriptor, std::string_view Bytes) {
    // write may accept fewer bytes than asked; the loop drops those written and goes on with the
    // rest.
    while (!Bytes.empty()) {
        const ssize_t Escritos = ::write(Descriptor, Bytes.data(), Bytes.size());
        if (Escritos <= 0) {
            Fallo_Del_Sistema("write");
        }
        Bytes.remove_prefix(static_cast<std::size_t>(Escritos));
    }
}

TPico_Tabla Medir_Hijo(const std::string& Nombre, const std::string& Ruta) {
    const TMedida_Hijo Medida = Medir_En_Hijo(
        [&Ruta] {
            // Runs in the child, so the table never takes up memory in this process; only its size
            // comes back as the result.
            TLista_Geografia Tabla;
            Tabla.Cargar(Ruta);
            return std::uint64_t{Tabla.Memoria()};
        },
        Segundos_Hijo, "cargando " + Ruta);
    return {Nombre, Medida.Pico_KiB, Medida.Resultado, std::nullopt};
}

// Los 8192 primeros bytes de Ruta, hasta su último LF.
std::string Principio_De(const std::string& Ruta) {
    std::ifstream Archivo(Ruta, std::ios::binary);
    std::string Bytes(8192, '\0');
    Archivo.read(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    // A file shorter than 8192 bytes leaves only what was read.
    Bytes.resize(static_cast<std::size_t>(Archivo.gcount()));
    // Cuts after the last LF so that no line is left half done. Without an LF, rfind returns npos,
    // which plus 1 is 0, and the result is empty.
    return Bytes.substr(0, Bytes.rfind('\n') + 1);
}

} // namespace

// La tabla de 200.000 líneas se escribe antes y se suelta: cada hijo empieza con una copia de
// este proceso, que así no lleva la tabla dentro.
std::vector<TPico_Tabla> Medir_Picos_Tablas(const TCarpeta_Temporal& Temporal) {
    const std::string Ruta_Tabla =
        Temporal.Escribir("Ubica_200000.txt", Producir_Datos({0, 200'000, 3}).Ubicaciones);
    const std::string Principio = Principio_De(Ruta_Tabla);
    const std::string Ruta = Temporal.Ruta("Ubica_memoria.txt");
    struct TArchivo {
        const char* Nombre;
        std::function<void(int)> Contenido;
        std::int64_t Relleno;
        std::optional<long> Objetivo_KiB;
    };
    const TArchivo Archivos[] = {
        {"vacío", [](int) {}, 0, std::nullopt},
        {"200.000 líneas", nullptr, 0, std::nullopt},
        {"100 MiB de LF",
         [](int Descriptor) {
             // 1 MiB written 100 times gives 104,857,600 line breaks without holding them all in
             // memory.
             const std::string Saltos(std::size_t{1} << 20, '\n');
             for (int Mebibyte = 0; Mebibyte < 100; ++Mebibyte) {
                 Escribir_Todo(Descriptor, Saltos);
             }
         },
         0, 230 * KiB_Por_MiB},
        {"5 GiB dispersos", [](int) {}, 5 * Bytes_GiB, 96 * KiB_Por_MiB},
        {"8 KB de tabla, Ctrl-Z y 5 GiB",
         [&](int Descriptor) {
             Escribir_Todo(Descriptor, Principio);
             Escribir_Todo(Descriptor, "\x1A");
         },
         5 * Bytes_GiB, std::nullopt},
    };
    std::vector<TPico_Tabla> Picos;
    for (const TArchivo& Archivo : Archivos) {
        // A row with no writer stands for the table already on disk, which is measured without
        // creating or deleting anything.
        if (!Archivo.Contenido) {
            Picos.push_back(Medir_Hijo(Archivo.Nombre, Ruta_Tabla));
            continue;
        }
        Crear(Ruta, Archivo.Contenido, Archivo.Relleno);
        Picos.push_back(Medir_Hijo(Archivo.Nombre, Ruta));
        // Medir_Hijo leaves the target empty; it is filled in here from the row.
        Picos.back().Objetivo_KiB = Archivo.Objetivo_KiB;
        Temporal.Borrar("Ubica_memoria.txt");
    }
    // Deleted only now because the second row loads it.
    Temporal.Borrar("Ubica_200000.txt");
    return Picos;
}
