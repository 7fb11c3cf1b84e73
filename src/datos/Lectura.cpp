#include "Lectura.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

int Leer_Todo(int Descriptor, TBufer& Destino) {
    struct stat Datos {};
    const bool Tamano_Conocido = ::fstat(Descriptor, &Datos) == 0 && S_ISREG(Datos.st_mode);
    std::size_t Llenos = Destino.size();
    // Un byte de más para ver el final del archivo sin agrandar el búfer.
    Destino.resize(Llenos +
                   (Tamano_Conocido ? static_cast<std::size_t>(Datos.st_size) + 1 : 65536));
    for (;;) {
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
