/*
 * Reads a file through open, pread and close with no user-space buffer between; the descriptor
 * opened by the constructor serves each read and is closed by the destructor.
 */
#include "Archivo_Directo.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

TArchivo_Directo::TArchivo_Directo(const std::string& Ruta)
    : Manejador(::open(Ruta.c_str(), O_RDONLY | O_CLOEXEC)) {
    // A constructor that throws never runs the destructor, so close is not called with -1.
    if (Manejador < 0) {
        throw std::system_error(errno, std::generic_category(), "open " + Ruta);
    }
}

TArchivo_Directo::~TArchivo_Directo() {
    ::close(static_cast<int>(Manejador));
}

void TArchivo_Directo::Leer(unsigned char* Destino, std::size_t Bytes, std::int64_t Desde) {
    if (::pread(static_cast<int>(Manejador), Destino, Bytes, Desde) !=
        static_cast<ssize_t>(Bytes)) {
        throw std::system_error(errno, std::generic_category(), "pread Todo.dat");
    }
}
