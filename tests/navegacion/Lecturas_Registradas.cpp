#include "Lecturas_Registradas.h"

#include "Ficha.h"

#include <cstddef>
#include <sys/types.h>

namespace {

std::vector<TLectura>* Activas = nullptr;

} // namespace

extern "C" ssize_t __real_pread(int Descriptor, void* Destino, std::size_t Bytes,
                                off_t Desplazamiento);

// El enlazador desvía aquí cada llamada a pread.
extern "C" ssize_t __wrap_pread(int Descriptor, void* Destino, std::size_t Bytes,
                                off_t Desplazamiento) {
    if (Activas != nullptr) {
        Activas->push_back(
            {Desplazamiento / Bytes_Ficha, static_cast<std::int64_t>(Bytes / Bytes_Ficha)});
    }
    return __real_pread(Descriptor, Destino, Bytes, Desplazamiento);
}

void PrintTo(const TLectura& Lectura, std::ostream* Salida) {
    *Salida << Lectura.Fichas << " desde " << Lectura.Ficha;
}

TLecturas_Registradas::TLecturas_Registradas() {
    Activas = &Anotadas;
}

TLecturas_Registradas::~TLecturas_Registradas() {
    Activas = nullptr;
}

std::vector<std::int64_t> TLecturas_Registradas::Inicios() const {
    std::vector<std::int64_t> Fichas;
    for (const TLectura& Lectura : Anotadas) {
        Fichas.push_back(Lectura.Ficha);
    }
    return Fichas;
}
