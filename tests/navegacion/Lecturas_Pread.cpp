/*
 * Notes the position and size of each diverted pread, then passes the call on unchanged to the
 * real function, whose result it returns.
 */
#include "Lecturas_Registradas.h"

#include <sys/types.h>

extern "C" ssize_t __real_pread(int Descriptor, void* Destino, std::size_t Bytes,
                                off_t Desplazamiento);

// El enlazador desvía aquí cada llamada a pread.
extern "C" ssize_t __wrap_pread(int Descriptor, void* Destino, std::size_t Bytes,
                                off_t Desplazamiento) {
    Anotar_Lectura(Desplazamiento, Bytes);
    return __real_pread(Descriptor, Destino, Bytes, Desplazamiento);
}
