#pragma once

#include <cstdint>

// Generador pseudoaleatorio splitmix64 con reducción de rango propia: la misma semilla da la
// misma secuencia en cualquier máquina y con cualquier biblioteca estándar.
class TAzar {
public:
    explicit TAzar(std::uint64_t Semilla) : Estado(Semilla) {}

    std::uint64_t Siguiente();
    // Un valor uniforme en [0, Limite); Limite debe ser mayor que cero.
    std::uint64_t Menor_Que(std::uint64_t Limite);
    // Verdadero con probabilidad 1 / Veces.
    bool Uno_De(std::uint64_t Veces) { return Menor_Que(Veces) == 0; }

private:
    std::uint64_t Estado;
};

// Mezcla dos valores en una semilla nueva, para sacar secuencias independientes de una misma
// semilla.
std::uint64_t Mezclar(std::uint64_t Semilla, std::uint64_t Valor);

// Las secuencias que generar_datos saca de la semilla del usuario, una por cosa que inventa.
enum class TFlujo : std::uint64_t { Codigos = 1, Fichas, Estado, Distrito, Municipio };

inline std::uint64_t Mezclar(std::uint64_t Semilla, TFlujo Flujo) {
    return Mezclar(Semilla, static_cast<std::uint64_t>(Flujo));
}
