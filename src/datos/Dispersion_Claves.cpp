/*
 * Fills the four hash tables with pseudorandom numbers that all follow from one 64-bit seed.
 * Del_Proceso draws that seed once and shares the resulting object, so a key hashes alike for the
 * whole run.
 */
#include "Dispersion_Claves.h"

#include "Clave_Geografia.h"

#include <chrono>
#include <random>

namespace {

// Nine digits less six gives 3, the largest number two bits hold.
static_assert(Clave_Geografia::Minimo_Cifras == 6 && Clave_Geografia::Maximo_Cifras == 9,
              "Reducir guarda el número de cifras menos seis en dos bits");

std::uint64_t Siguiente(std::uint64_t& Estado) noexcept {
    // Estado advances by reference, so each call gives the next SplitMix64 number.
    std::uint64_t Valor = (Estado += 0x9E3779B97F4A7C15ull);
    Valor = (Valor ^ (Valor >> 30)) * 0xBF58476D1CE4E5B9ull;
    Valor = (Valor ^ (Valor >> 27)) * 0x94D049BB133111EBull;
    return Valor ^ (Valor >> 31);
}

// Del generador del sistema; si no lo hay, de la hora y de dónde está la pila.
std::uint64_t Semilla_Del_Sistema() {
    try {
        std::random_device Azar;
        return std::uint64_t{Azar()} << 32 ^ Azar();
    } catch (...) {
        const int Marca = 0;
        return static_cast<std::uint64_t>(
                   std::chrono::steady_clock::now().time_since_epoch().count()) ^
               reinterpret_cast<std::uintptr_t>(&Marca);
    }
}

} // namespace

TDispersion_Claves::TDispersion_Claves(std::uint64_t Semilla) noexcept : Tablas() {
    for (auto& Tabla : Tablas) {
        for (std::uint64_t& Valor : Tabla) {
            Valor = Siguiente(Semilla);
        }
    }
}

const TDispersion_Claves& TDispersion_Claves::Del_Proceso() {
    // Built on the first call, once even with several threads.
    static const TDispersion_Claves Dispersion(Semilla_Del_Sistema());
    return Dispersion;
}
