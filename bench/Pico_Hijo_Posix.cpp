#include "Pico_Hijo.h"
#include "Proceso_Hijo.h"
#include "Recorrido_Memoria.h"

namespace {

// Un hijo que no termina en este tiempo muere por SIGALRM y cuenta como fallo.
constexpr unsigned Segundos_Hijo = 60;

} // namespace

// El hijo es una copia de este proceso (fork): conviene medir antes de que crezca.
long Pico_De_Hijo(const std::string& Carpeta) {
    return Medir_En_Hijo(
               [&Carpeta] {
                   Recorrer_Para_Memoria(Carpeta);
                   return std::uint64_t{0};
               },
               Segundos_Hijo, "recorriendo " + Carpeta)
        .Pico_KiB;
}
