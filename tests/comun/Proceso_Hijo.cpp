/*
 * Runs a function in a forked copy of the process and brings its text back through a pipe, so
 * whatever it changes in memory stays in the child.
 */
#include "Proceso_Hijo.h"

#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

std::string En_Proceso_Hijo(const std::function<std::string()>& Operacion) {
    int Tubo[2];
    if (::pipe(Tubo) != 0) {
        throw std::runtime_error("pipe");
    }
    const pid_t Hijo = ::fork();
    if (Hijo < 0) {
        throw std::runtime_error("fork");
    }
    if (Hijo == 0) {
        ::close(Tubo[0]);
        std::string Texto;
        // An exception becomes text, so that it does not climb into the child's copy of the
        // caller.
        try {
            Texto = Operacion();
        } catch (const std::exception& Error) {
            Texto = std::string("excepción: ") + Error.what();
        }
        const ssize_t Escritos = ::write(Tubo[1], Texto.data(), Texto.size());
        ::_exit(Escritos == static_cast<ssize_t>(Texto.size()) ? 0 : 1);
    }
    ::close(Tubo[1]);
    std::string Texto;
    char Trozo[256];
    ssize_t Leidos;
    // Reading comes before waitpid because a child with more text than the pipe holds would block
    // until someone reads it. The loop ends when the child's exit closes the last writing end.
    while ((Leidos = ::read(Tubo[0], Trozo, sizeof Trozo)) > 0) {
        Texto.append(Trozo, static_cast<std::size_t>(Leidos));
    }
    ::close(Tubo[0]);
    int Estado = 0;
    ::waitpid(Hijo, &Estado, 0);
    if (!WIFEXITED(Estado) || WEXITSTATUS(Estado) != 0) {
        return "el proceso hijo terminó mal: " + Texto;
    }
    return Texto;
}
