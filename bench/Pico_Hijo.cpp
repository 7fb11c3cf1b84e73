#include "Pico_Hijo.h"

#include "Recorrido_Memoria.h"

#include <cerrno>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

// Un hijo que no termina en este tiempo muere por SIGALRM y cuenta como fallo.
constexpr unsigned Segundos_Hijo = 60;

} // namespace

// El hijo es una copia de este proceso (fork): conviene medir antes de que crezca.
long Pico_De_Hijo(const std::string& Carpeta) {
    const pid_t Hijo = ::fork();
    if (Hijo < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (Hijo == 0) {
        ::alarm(Segundos_Hijo);
        int Codigo = 0;
        try {
            Recorrer_Para_Memoria(Carpeta);
        } catch (...) {
            Codigo = 1;
        }
        ::_exit(Codigo);
    }
    int Estado = 0;
    struct rusage Uso {};
    if (::wait4(Hijo, &Estado, 0, &Uso) != Hijo) {
        throw std::system_error(errno, std::generic_category(), "wait4");
    }
    if (!WIFEXITED(Estado) || WEXITSTATUS(Estado) != 0) {
        throw std::runtime_error("el proceso hijo falló recorriendo " + Carpeta);
    }
    return Uso.ru_maxrss;
}
