#pragma once

#include <array>
#include <cstdint>

// La dispersión de las claves de Clave_Geografia para el índice de la tabla: por tabulación.
// La clave, reducida sin perder nada a 32 bits, se parte en sus cuatro bytes; cada byte elige un
// valor de su propia tabla y los cuatro se juntan con XOR. Las tablas se llenan al azar: quien
// escribe un Ubica.txt no sabe qué claves caerán juntas, y con ellas el sondeo lineal cuesta de
// media un número constante de pasos por clave, sean cuales sean las claves del archivo.
class TDispersion_Claves {
public:
    // Una tabla por byte de la clave reducida, del más bajo al más alto.
    using TTablas = std::array<std::array<std::uint64_t, 256>, 4>;

    // Las tablas salen de la semilla; la misma semilla da las mismas.
    explicit TDispersion_Claves(std::uint64_t Semilla) noexcept;
    explicit TDispersion_Claves(const TTablas& Dadas) noexcept : Tablas(Dadas) {}
    // La de este proceso, con una semilla que da el sistema al empezar.
    static const TDispersion_Claves& Del_Proceso();

    const TTablas& Tablas_Usadas() const noexcept { return Tablas; }

    std::uint64_t operator()(std::uint64_t Clave) const noexcept {
        const std::uint32_t Reducida = Reducir(Clave);
        return Tablas[0][Reducida & 0xFF] ^ Tablas[1][Reducida >> 8 & 0xFF] ^
               Tablas[2][Reducida >> 16 & 0xFF] ^ Tablas[3][Reducida >> 24];
    }

private:
    // El valor de la clave (menos de 10^9, 30 bits) con su número de cifras menos seis (de 0 a 3)
    // encima.
    static std::uint32_t Reducir(std::uint64_t Clave) noexcept {
        return static_cast<std::uint32_t>((Clave & 0x3FFFFFFF) | ((Clave >> 32) - 6) << 30);
    }

    TTablas Tablas;
};
