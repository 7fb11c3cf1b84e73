/*
 * Runs a program in a child process and returns its exit status with all it wrote to standard
 * output and standard error, mixed in one text. The child sends both through a pipe, which the
 * parent drains to the end before waiting: waiting first could block both once the pipe filled up.
 */
#include "Programa_Externo.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

TEjecucion_Programa Ejecutar_Programa(const std::string& Programa,
                                      const std::vector<std::string>& Argumentos,
                                      const std::string& Desde) {
    std::vector<char*> Vector{const_cast<char*>(Programa.c_str())};
    for (const auto& Argumento : Argumentos) {
        Vector.push_back(const_cast<char*>(Argumento.c_str()));
    }
    Vector.push_back(nullptr);
    int Tubo[2];
    // O_CLOEXEC closes the pipe's own descriptors at execv; the copies dup2 makes on 1 and 2 do
    // not inherit it and stay open.
    if (::pipe2(Tubo, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe2: ") + ::strerror(errno));
    }
    const pid_t Hijo = ::fork();
    if (Hijo < 0) {
        throw std::runtime_error(std::string("fork: ") + ::strerror(errno));
    }
    if (Hijo == 0) {
        const int Nada = ::open("/dev/null", O_RDONLY);
        if (Nada < 0 || ::dup2(Nada, 0) < 0 || ::dup2(Tubo[1], 1) < 0 || ::dup2(Tubo[1], 2) < 0 ||
            (!Desde.empty() && ::chdir(Desde.c_str()) != 0)) {
            ::_exit(127);
        }
        ::execv(Programa.c_str(), Vector.data());
        ::_exit(127);
    }
    ::close(Tubo[1]);
    TEjecucion_Programa Ejecucion;
    char Trozo[4096];
    ssize_t Leidos;
    while ((Leidos = ::read(Tubo[0], Trozo, sizeof Trozo)) != 0) {
        if (Leidos > 0) {
            Ejecucion.Salida.append(Trozo, static_cast<std::size_t>(Leidos));
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(Tubo[0]);
    int Estado = 0;
    while (::waitpid(Hijo, &Estado, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit code and gives -1.
    Ejecucion.Estado = WIFEXITED(Estado) ? WEXITSTATUS(Estado) : -1;
    return Ejecucion;
}
