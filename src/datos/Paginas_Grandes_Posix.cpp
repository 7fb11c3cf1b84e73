/*
 * Requests under 2 MiB go to the aligned operator new, larger ones to aligned_alloc; Liberar
 * chooses by the same test, so it needs the Bytes given to Reservar.
 */
#include "Paginas_Grandes.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace Paginas_Grandes {

void* Reservar(std::size_t Bytes, std::size_t Alineacion) {
    if (Bytes < Tamano_Pagina) {
        return ::operator new (Bytes, std::align_val_t{Alineacion});
    }
    // 3 MiB becomes 4 MiB: aligned_alloc expects a multiple of the alignment.
    const std::size_t Reservados = Bytes_Reservados(Bytes);
    void* const Memoria = std::aligned_alloc(Tamano_Pagina, Reservados);
    if (Memoria == nullptr) {
        throw std::bad_alloc();
    }
    // Solo un consejo: si el sistema no lo sigue, la memoria sirve igual.
    ::madvise(Memoria, Reservados, MADV_HUGEPAGE);
    return Memoria;
}

void Liberar(void* Memoria, std::size_t Bytes, std::size_t Alineacion) noexcept {
    if (Bytes < Tamano_Pagina) {
        ::operator delete (Memoria, std::align_val_t{Alineacion});
    } else {
        std::free(Memoria);
    }
}

} // namespace Paginas_Grandes
