#include "Lecturas_Registradas.h"

#include "Ficha.h"

#include <cstddef>
#include <sys/types.h>

namespace {

std::vector<std::int64_t>* Activas = nullptr;

} // namespace

extern "C" ssize_t __real_pread(int Descriptor, void* Destino, std::size_t Bytes,
                                off_t Desplazamiento);

// El enlazador desvía aquí cada llamada a pread.
extern "C" ssize_t __wrap_pread(int Descriptor, void* Destino, std::size_t Bytes,
                                off_t Desplazamiento) {
    if (Activas != nullptr) {
        Activas->push_back(Desplazamiento / Bytes_Ficha);
    }
    return __real_pread(Descriptor, Destino, Bytes, Desplazamiento);
}

TLecturas_Registradas::TLecturas_Registradas() {
    Activas = &Fichas;
}

TLecturas_Registradas::~TLecturas_Registradas() {
    Activas = nullptr;
}
