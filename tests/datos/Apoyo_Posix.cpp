/*
 * POSIX helpers for the tests: one counts this process's descriptors, the other overwrites bytes
 * in an existing file.
 */
#include "Apoyo_Posix.h"

#include "Apoyo.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

// The count includes the descriptor that the directory iteration itself opens, so compare two
// results rather than trusting one.
int Descriptores_Abiertos() {
    int Total = 0;
    for ([[maybe_unused]] const auto& Elemento : fs::directory_iterator("/proc/self/fd")) {
        ++Total;
    }
    return Total;
}

void Escribir_En(const std::string& Ruta, std::int64_t Desde, std::string_view Bytes) {
    const int Descriptor = ::open(Ruta.c_str(), O_WRONLY | O_CLOEXEC);
    if (Descriptor < 0) {
        throw std::runtime_error("no se pudo abrir " + Ruta + ": " + std::strerror(errno));
    }
    const bool Escrito = ::pwrite(Descriptor, Bytes.data(), Bytes.size(), Desde) ==
                         static_cast<ssize_t>(Bytes.size());
    ::close(Descriptor);
    // A short write counts as a failure too.
    if (!Escrito) {
        throw std::runtime_error("no se pudo escribir en " + Ruta);
    }
}
