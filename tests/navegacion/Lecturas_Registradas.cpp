#include "Lecturas_Registradas.h"

#include "Ficha.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <random>
#include <sys/types.h>

namespace {

std::vector<TLectura>* Activas = nullptr;
TLecturas_Cortas* Cortas = nullptr;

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
    if (Cortas != nullptr) {
        return Cortas->Leer(Descriptor, Destino, Bytes, Desplazamiento);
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

TLecturas_Cortas::TLecturas_Cortas(std::uint32_t Semilla) : Azar(Semilla) {
    Cortas = this;
}

TLecturas_Cortas::~TLecturas_Cortas() {
    Cortas = nullptr;
}

ssize_t TLecturas_Cortas::Leer(int Descriptor, void* Destino, std::size_t Bytes,
                               off_t Desplazamiento) {
    ++Total_Llamadas;
    if (std::uniform_int_distribution<int>(0, 4)(Azar) == 0) {
        ++Total_Interrumpidas;
        errno = EINTR;
        return -1;
    }
    const auto Cuantos = static_cast<std::size_t>(std::uniform_int_distribution<int>(1, 7)(Azar));
    return __real_pread(Descriptor, Destino, std::min(Bytes, Cuantos), Desplazamiento);
}
