#pragma once

#include <unistd.h>

// Mientras vive, si el proceso sigue ahí pasados Segundos, SIGALRM lo termina: una prueba que se
// quedaría bloqueada para siempre (abriendo una FIFO, por ejemplo) falla en lugar de colgarse.
class TAlarma {
public:
    explicit TAlarma(unsigned Segundos) { ::alarm(Segundos); }
    ~TAlarma() { ::alarm(0); }
    TAlarma(const TAlarma&) = delete;
    TAlarma& operator=(const TAlarma&) = delete;
};
