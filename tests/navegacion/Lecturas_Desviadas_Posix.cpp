/*
 * Diverts the program's pread calls to note each one and, while a TLecturas_Cortas lives, to
 * shorten or interrupt it. The constructor and destructor set and clear the shared pointer that
 * __wrap_pread consults.
 */
#include "Lecturas_Cortas.h"
#include "Lecturas_Registradas.h"

#include <algorithm>
#include <cerrno>

namespace {

// Holds one object at a time: a second would displace the first, and destroying either leaves none
// active.
TLecturas_Cortas* Cortas = nullptr;

} // namespace

extern "C" ssize_t __real_pread(int Descriptor, void* Destino, std::size_t Bytes,
                                off_t Desplazamiento);

// El enlazador desvía aquí cada llamada a pread.
extern "C" ssize_t __wrap_pread(int Descriptor, void* Destino, std::size_t Bytes,
                                off_t Desplazamiento) {
    Anotar_Lectura(Desplazamiento, Bytes);
    if (Cortas != nullptr) {
        return Cortas->Leer(Descriptor, Destino, Bytes, Desplazamiento);
    }
    return __real_pread(Descriptor, Destino, Bytes, Desplazamiento);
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
    // Draws 0 to 4, so 0 comes up one time in five.
    if (std::uniform_int_distribution<int>(0, 4)(Azar) == 0) {
        ++Total_Interrumpidas;
        errno = EINTR;
        return -1;
    }
    const auto Cuantos = static_cast<std::size_t>(std::uniform_int_distribution<int>(1, 7)(Azar));
    // Asking for 20 bytes with a draw of 5 reads 5; asking for 3 reads 3.
    return __real_pread(Descriptor, Destino, std::min(Bytes, Cuantos), Desplazamiento);
}
