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
    // El temporizador de Windows; en POSIX la alarma es del proceso y no hace falta guardar nada.
    [[maybe_unused]] void* Temporizador = nullptr;
};
