#include "Azar.h"

namespace {

std::uint64_t Revolver(std::uint64_t Valor) {
    Valor = (Valor ^ (Valor >> 30)) * 0xBF58476D1CE4E5B9ULL;
    Valor = (Valor ^ (Valor >> 27)) * 0x94D049BB133111EBULL;
    return Valor ^ (Valor >> 31);
}

constexpr std::uint64_t Incremento = 0x9E3779B97F4A7C15ULL;

} // namespace

std::uint64_t TAzar::Siguiente() {
    Estado += Incremento;
    return Revolver(Estado);
}

std::uint64_t TAzar::Menor_Que(std::uint64_t Limite) {
    // Descarta los valores más bajos que sobran para que cada resto salga igual de a menudo.
    const std::uint64_t Sobrante = (0 - Limite) % Limite;
    for (;;) {
        const std::uint64_t Valor = Siguiente();
        if (Valor >= Sobrante) {
            return Valor % Limite;
        }
    }
}

std::uint64_t Mezclar(std::uint64_t Semilla, std::uint64_t Valor) {
    return Revolver(Semilla + Incremento * (Valor + 1));
}
