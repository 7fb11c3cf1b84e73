/*
 * Intercepts pread to imitate short reads and I/O errors. Constructing the object publishes it in
 * a global pointer that the wrapper consults on each call; destroying it sends calls straight to
 * the real function again.
 */
#include "Lecturas_Cortas.h"

#include <cerrno>
#include <cstddef>
#include <sys/types.h>

extern "C" ssize_t __real_pread(int Descriptor, void* Destino, std::size_t Bytes,
                                off_t Desplazamiento);

namespace {

TLecturas_Cortas* Activas = nullptr;

} // namespace

struct TDesvio_Pread {
    static ssize_t Leer(TLecturas_Cortas& Lecturas, int Descriptor, void* Destino,
                        std::size_t Bytes, off_t Desplazamiento) {
        // Failed calls count as well. With Fallar_Desde 3, two calls reach the real pread and the
        // third fails.
        ++Lecturas.Hechas;
        if (Lecturas.Fallar_Desde != 0 && Lecturas.Hechas >= Lecturas.Fallar_Desde) {
            errno = EIO;
            return -1;
        }
        // The minimum is 1 because a zero result would look like end of file. Asking for 8 with a
        // draw of 5 reads at most 5.
        const auto Corto = std::uniform_int_distribution<std::size_t>(1, 7)(Lecturas.Azar);
        return __real_pread(Descriptor, Destino, Bytes < Corto ? Bytes : Corto, Desplazamiento);
    }
};

// El enlazador desvía aquí cada llamada a pread.
extern "C" ssize_t __wrap_pread(int Descriptor, void* Destino, std::size_t Bytes,
                                off_t Desplazamiento) {
    if (Activas != nullptr) {
        return TDesvio_Pread::Leer(*Activas, Descriptor, Destino, Bytes, Desplazamiento);
    }
    return __real_pread(Descriptor, Destino, Bytes, Desplazamiento);
}

TLecturas_Cortas::TLecturas_Cortas(std::uint32_t Semilla, std::uint64_t Fallar)
    : Azar(Semilla), Fallar_Desde(Fallar) {
    Activas = this;
}

TLecturas_Cortas::~TLecturas_Cortas() {
    Activas = nullptr;
}
