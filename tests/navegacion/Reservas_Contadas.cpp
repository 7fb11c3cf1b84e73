/*
 * Replaces the global new and delete with malloc and free, counting the calls to new while a
 * TReservas_Contadas is alive; constructing one sets the count to zero.
 */
#include "Reservas_Contadas.h"

#include <cstdlib>
#include <new>

namespace {

bool Contando = false;
long Contadas = 0;

} // namespace

void* operator new(std::size_t Bytes) {
    if (Contando) {
        ++Contadas;
    }
    // malloc(0) may return null, which would be mistaken for exhausted memory.
    if (void* const Memoria = std::malloc(Bytes == 0 ? 1 : Bytes)) {
        return Memoria;
    }
    throw std::bad_alloc();
}

void operator delete(void* Memoria) noexcept {
    std::free(Memoria);
}

void operator delete(void* Memoria, std::size_t) noexcept {
    std::free(Memoria);
}

TReservas_Contadas::TReservas_Contadas() {
    Contadas = 0;
    Contando = true;
}

TReservas_Contadas::~TReservas_Contadas() {
    Contando = false;
}

long TReservas_Contadas::Reservas() const noexcept {
    return Contadas;
}
