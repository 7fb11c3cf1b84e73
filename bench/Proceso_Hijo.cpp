/*
 * Forks a copy of the process to run the action, receives its 64-bit result through a pipe and
 * takes the memory peak from the usage that wait4 returns.
 */
#include "Proceso_Hijo.h"

#include <cerrno>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

[[noreturn]] void Fallo_Del_Sistema(const char* Que) {
    throw std::system_error(errno, std::generic_category(), Que);
}

} // namespace

TMedida_Hijo Medir_En_Hijo(const std::function<std::uint64_t()>& Accion, unsigned Segundos,
                           const std::string& Que) {
    int Tubo[2];
    if (::pipe(Tubo) != 0) {
        Fallo_Del_Sistema("pipe");
    }
    const pid_t Hijo = ::fork();
    if (Hijo < 0) {
        Fallo_Del_Sistema("fork");
    }
    if (Hijo == 0) {
        ::alarm(Segundos);
        ::close(Tubo[0]);
        // Stays 1 if the action throws or the write falls short, which the parent reads as
        // failure.
        int Codigo = 1;
        try {
            const std::uint64_t Resultado = Accion();
            if (::write(Tubo[1], &Resultado, sizeof Resultado) == sizeof Resultado) {
                Codigo = 0;
            }
        } catch (...) {
        }
        ::_exit(Codigo);
    }
    ::close(Tubo[1]);
    std::uint64_t Resultado = 0;
    // With the parent's write end closed, a child that dies without writing yields 0 bytes here
    // instead of a block.
    const ssize_t Leidos = ::read(Tubo[0], &Resultado, sizeof Resultado);
    ::close(Tubo[0]);
    int Estado = 0;
    struct rusage Uso {};
    if (::wait4(Hijo, &Estado, 0, &Uso) != Hijo) {
        Fallo_Del_Sistema("wait4");
    }
    // A child killed by SIGALRM fails WIFEXITED.
    if (!WIFEXITED(Estado) || WEXITSTATUS(Estado) != 0 || Leidos != sizeof Resultado) {
        throw std::runtime_error("el proceso hijo falló " + Que);
    }
    return {Uso.ru_maxrss, Resultado};
}
