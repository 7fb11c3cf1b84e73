/*
 * Appends a whole file to a buffer through POSIX calls, keeping whatever the buffer already held
 * in front of the new bytes. Leer_Todo opens the path and Leer_Descriptor reads until the end or
 * an error. Both outcomes trim the buffer to the bytes really read.
 */
#include "Lectura.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Devuelve 0, o el errno de la lectura que falló.
int Leer_Descriptor(int Descriptor, TBufer& Destino) {
    struct stat Datos {};
    const bool Tamano_Conocido = ::fstat(Descriptor, &Datos) == 0 && S_ISREG(Datos.st_mode);
    std::size_t Llenos = Destino.size();
    // Un byte de más para ver el final del archivo sin agrandar el búfer.
    Destino.resize(Llenos +
                   (Tamano_Conocido ? static_cast<std::size_t>(Datos.st_size) + 1 : 65536));
    for (;;) {
        // Reached when the size was unknown or the file outgrew it. The buffer has at least one
        // byte here, so doubling does enlarge it.
        if (Llenos == Destino.size()) {
            Destino.resize(Destino.size() * 2);
        }
        const ssize_t Leidos = ::read(Descriptor, Destino.data() + Llenos, Destino.size() - Llenos);
        if (Leidos == 0) {
            Destino.resize(Llenos);
            return 0;
        }
        if (Leidos < 0) {
            const int Fallo = errno;
            if (Fallo != EINTR) {
                Destino.resize(Llenos);
                return Fallo;
            }
            continue;
        }
        Llenos += static_cast<std::size_t>(Leidos);
    }
}

} // namespace

std::optional<TError_Entrada_Salida> Leer_Todo(const std::string& Ruta, TBufer& Destino) {
    const int Descriptor = ::open(Ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (Descriptor < 0) {
        throw TError_Entrada_Salida::De_Apertura(errno, Ruta);
    }
    const int Fallo = Leer_Descriptor(Descriptor, Destino);
    ::close(Descriptor);
    // The errno comes back as a value because close may overwrite the global one.
    if (Fallo != 0) {
        return TError_Entrada_Salida::De_Errno(Fallo);
    }
    return std::nullopt;
}
