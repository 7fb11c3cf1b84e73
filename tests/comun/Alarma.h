#pragma once

// Mientras vive, si el proceso sigue ahí pasados Segundos, lo termina: una prueba que se
// quedaría bloqueada para siempre (abriendo una FIFO, por ejemplo) falla en lugar de colgarse.
// SIGALRM en POSIX; un temporizador que termina el proceso en Windows.
class TAlarma {
public:
    explicit TAlarma(unsigned Segundos);
    ~TAlarma();
    TAlarma(const TAlarma&) = delete;
    TAlarma& operator=(const TAlarma&) = delete;

private:
    // Solo lo usa la implementación de Windows.
    [[maybe_unused]] void* Temporizador = nullptr;
};
