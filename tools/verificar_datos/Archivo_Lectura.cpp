#include "Archivo_Lectura.h"

#include "Error_Entrada_Salida.h"
#include "Error_Verificacion.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

TArchivo_Lectura::TArchivo_Lectura(const std::string& Ruta_Archivo)
    : Ruta(Ruta_Archivo), Descriptor(::open(Ruta.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (Descriptor < 0) {
        throw TError_Verificacion(Ruta, TError_Entrada_Salida::De_Apertura(errno, Ruta).what());
    }
    ::posix_fadvise(Descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
}

TArchivo_Lectura::~TArchivo_Lectura() {
    ::close(Descriptor);
}

std::size_t TArchivo_Lectura::Leer(unsigned char* Destino, std::size_t Bytes) {
    std::size_t Llenos = 0;
    while (Llenos < Bytes) {
        const ssize_t Leidos = ::read(Descriptor, Destino + Llenos, Bytes - Llenos);
        if (Leidos == 0) {
            break;
        }
        if (Leidos < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw TError_Verificacion(Ruta, TError_Entrada_Salida::De_Errno(errno).what());
        }
        Llenos += static_cast<std::size_t>(Leidos);
    }
    return Llenos;
}

std::string Leer_Archivo(const std::string& Ruta) {
    constexpr std::size_t Bloque = 1 << 16;
    TArchivo_Lectura Archivo(Ruta);
    std::string Contenido;
    std::size_t Llenos = 0;
    for (;;) {
        Contenido.resize(Llenos + Bloque);
        const std::size_t Leidos =
            Archivo.Leer(reinterpret_cast<unsigned char*>(Contenido.data()) + Llenos, Bloque);
        Llenos += Leidos;
        if (Leidos < Bloque) {
            break;
        }
    }
    Contenido.resize(Llenos);
    return Contenido;
}
