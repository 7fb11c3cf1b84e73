// El proceso hijo de Pico_De_Hijo en Windows: recorre la carpeta dada, escribe en su salida su
// propio pico de memoria residente en KiB y termina con 0. Lo mide él mismo, antes de acabar:
// Wine no da los contadores de un proceso que ya terminó (salen a cero).
#include "Recorrido_Memoria.h"

#include <cstdio>
#include <exception>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// psapi.h necesita antes los tipos de windows.h.
#include <psapi.h>

int main(int Cantidad, char** Valores) {
    if (Cantidad != 2) {
        return 2;
    }
    try {
        Recorrer_Para_Memoria(Valores[1]);
    } catch (const std::exception&) {
        return 1;
    }
    PROCESS_MEMORY_COUNTERS Memoria{};
    if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &Memoria, sizeof Memoria)) {
        return 1;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(Memoria.PeakWorkingSetSize / 1024));
    return std::fflush(stdout) == 0 ? 0 : 1;
}
