#include "Archivo_Nuevo.h"
#include "Error_Generacion.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int Intentos_Temporal = 100;

// Da a Desde el nombre Hasta si Hasta no existe; devuelve 0 o el errno (EEXIST si existe).
// Donde el sistema de archivos no sabe renombrar sin reemplazar, un enlace duro tampoco
// reemplaza nunca.
int Renombrar_Sin_Reemplazar(const std::string& Desde, const std::string& Hasta) {
    if (::renameat2(AT_FDCWD, Desde.c_str(), AT_FDCWD, Hasta.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    if (::link(Desde.c_str(), Hasta.c_str()) != 0) {
        return errno;
    }
    ::unlink(Desde.c_str());
    return 0;
}

} // namespace

TArchivo_Nuevo::TArchivo_Nuevo(std::string Ruta_Archivo) : Ruta(std::move(Ruta_Archivo)) {
    for (int Intento = 1;; ++Intento) {
        Temporal = Ruta_Temporal(Ruta);
        Descriptor = ::open(Temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (Descriptor >= 0) {
            return;
        }
        if (errno != EEXIST || Intento == Intentos_Temporal) {
            const int Error = errno;
            Temporal.clear();
            Fallo("crear", Error);
        }
    }
}

TArchivo_Nuevo::~TArchivo_Nuevo() {
    if (Descriptor >= 0) {
        ::close(static_cast<int>(Descriptor));
    }
    if (!Temporal.empty()) {
        ::unlink(Temporal.c_str());
    }
}

void TArchivo_Nuevo::Escribir(std::string_view Bytes) {
    while (!Bytes.empty()) {
        const auto Escritos = ::write(static_cast<int>(Descriptor), Bytes.data(), Bytes.size());
        if (Escritos < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fallo("escribir", errno);
        }
        Bytes.remove_prefix(static_cast<std::size_t>(Escritos));
    }
}

void TArchivo_Nuevo::Terminar() {
    if (::close(static_cast<int>(std::exchange(Descriptor, -1))) != 0) {
        Fallo("cerrar", errno);
    }
    const int Error = Renombrar_Sin_Reemplazar(Temporal, Ruta);
    if (Error == EEXIST) {
        throw TError_Generacion(Texto_Ya_Existe(Ruta));
    }
    if (Error != 0) {
        Fallo("crear", Error);
    }
    Temporal.clear();
}

void TArchivo_Nuevo::Fallo(const std::string& Accion, int Codigo) const {
    throw TError_Generacion("no se puede " + Accion + " " + Ruta + ": " + std::strerror(Codigo));
}
