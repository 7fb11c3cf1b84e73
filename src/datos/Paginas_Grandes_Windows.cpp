#include "Paginas_Grandes.h"

#include <malloc.h>
#include <new>

// En Windows las páginas grandes piden un privilegio que un usuario no tiene: las reservas
// grandes van solo alineadas y redondeadas, en páginas normales.
namespace Paginas_Grandes {

void* Reservar(std::size_t Bytes, std::size_t Alineacion) {
    if (Bytes < Tamano_Pagina) {
        return ::operator new (Bytes, std::align_val_t{Alineacion});
    }
    void* const Memoria = ::_aligned_malloc(Bytes_Reservados(Bytes), Tamano_Pagina);
    if (Memoria == nullptr) {
        throw std::bad_alloc();
    }
    return Memoria;
}

void Liberar(void* Memoria, std::size_t Bytes, std::size_t Alineacion) noexcept {
    if (Bytes < Tamano_Pagina) {
        ::operator delete (Memoria, std::align_val_t{Alineacion});
    } else {
        ::_aligned_free(Memoria);
    }
}

} // namespace Paginas_Grandes
