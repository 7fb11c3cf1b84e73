/*
 * Ends the process with code 3 from a timer thread if the object outlives its time; destroying the
 * object first cancels that.
 */
#include "Alarma.h"

#include <cstdio>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

void CALLBACK Terminar(void*, BOOLEAN) {
    std::fputs("TAlarma: la prueba no terminó a tiempo\n", stderr);
    ::TerminateProcess(::GetCurrentProcess(), 3);
}

} // namespace

TAlarma::TAlarma(unsigned Segundos) {
    HANDLE Nuevo = nullptr;
    // The delay is in milliseconds, so 5 seconds gives 5000, and the period of 0 makes it fire
    // once.
    if (::CreateTimerQueueTimer(&Nuevo, nullptr, Terminar, nullptr, Segundos * 1000, 0,
                                WT_EXECUTEONLYONCE)) {
        Temporizador = Nuevo;
    }
}

TAlarma::~TAlarma() {
    if (Temporizador != nullptr) {
        // Espera a que el temporizador, si ya se disparó, acabe.
        ::DeleteTimerQueueTimer(nullptr, Temporizador, INVALID_HANDLE_VALUE);
    }
}
