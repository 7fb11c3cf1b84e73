#include "Apoyo.h"

#include <filesystem>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string Bytes_De_Ficha(std::uint8_t Parte1, std::uint8_t Parte2, std::uint8_t Parte3,
                           std::uint8_t Reservado, std::int32_t Numero) {
    const auto Sin_Signo = static_cast<std::uint32_t>(Numero);
    return {static_cast<char>(Parte1),
            static_cast<char>(Parte2),
            static_cast<char>(Parte3),
            static_cast<char>(Reservado),
            static_cast<char>(Sin_Signo & 0xFF),
            static_cast<char>((Sin_Signo >> 8) & 0xFF),
            static_cast<char>((Sin_Signo >> 16) & 0xFF),
            static_cast<char>(Sin_Signo >> 24)};
}

std::string Error_De(const std::function<void()>& Operacion) {
    try {
        Operacion();
    } catch (const TError_Entrada_Salida& Error) {
        return std::to_string(Error.Numero()) + " " + Error.what();
    }
    return "sin error";
}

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

int Descriptores_Abiertos() {
    int Total = 0;
    for ([[maybe_unused]] const auto& Elemento : fs::directory_iterator("/proc/self/fd")) {
        ++Total;
    }
    return Total;
}
