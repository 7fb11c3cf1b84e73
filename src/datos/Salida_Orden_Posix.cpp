#include "Errores_Posix.h"
#include "Salida_Orden.h"

#include <cerrno>
#include <unistd.h>

namespace {

int Descriptor(TCanal Canal) {
    return Canal == TCanal::Estandar ? STDOUT_FILENO : STDERR_FILENO;
}

} // namespace

namespace Canal_Salida {

void Escribir(TCanal Canal, std::string_view Bytes) {
    while (!Bytes.empty()) {
        const ssize_t Escritos = ::write(Descriptor(Canal), Bytes.data(), Bytes.size());
        if (Escritos < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw Error_De_Errno(errno);
        }
        Bytes.remove_prefix(static_cast<std::size_t>(Escritos));
    }
}

// Un archivo en red puede dar al cerrar el fallo de una escritura anterior. EINTR no lo es: el
// descriptor ya está cerrado.
void Cerrar(TCanal Canal) {
    if (::close(Descriptor(Canal)) != 0 && errno != EINTR) {
        throw Error_De_Errno(errno);
    }
}

} // namespace Canal_Salida
