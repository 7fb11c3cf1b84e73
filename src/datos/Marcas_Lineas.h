#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// Marcas de los bytes que parten las líneas de Ubica.txt, un bit por byte: el bit i es el byte i.
struct TMarcas {
    std::uint64_t Barras; // "/"
    std::uint64_t Fines;  // CR o LF
    std::uint64_t Saltos; // LF
};

// Las marcas de los 64 bytes de Bloque.
TMarcas Marcas_De_Bloque(const char* Bloque);
// Lo mismo ocho bytes a la vez, sin instrucciones vectoriales: lo que usa una máquina sin SSE2.
TMarcas Marcas_Portables(const char* Bloque);

// Una ventana son las marcas de 64 bytes seguidos. Su último bit hace de tope: lo que no está
// antes no cuenta como hallado en ella.
inline constexpr std::uint32_t Bytes_Ventana = 64;
inline constexpr std::uint32_t Tope_Ventana = Bytes_Ventana - 1;

// La posición de la primera marca, o Tope_Ventana si no hay ninguna antes.
inline std::uint32_t Primera_Marca(std::uint64_t Marcas) {
    return static_cast<std::uint32_t>(std::countr_zero(Marcas | std::uint64_t{1} << Tope_Ventana));
}

// Lo que dicen las marcas de una línea, en bytes desde su inicio: dónde están sus cuatro
// primeras "/", su primer CR o LF y su primer LF. Lo que no está en sus primeros Alcance_Linea
// bytes vale Alcance_Linea o más.
struct TLinea_Marcada {
    std::uint32_t Barra[4];
    std::uint32_t Fin_Campos;
    std::uint32_t Salto;
};

inline constexpr std::uint32_t Alcance_Linea = 2 * Tope_Ventana;

// Las marcas de un tramo de texto, por bloques de 64 bytes, para leer de ellas las de una
// línea que empiece en cualquier posición del tramo.
class TTramo_Marcas {
public:
    static constexpr std::size_t Bloques = 64;

    // Calcula las marcas desde Desde; lo que pasa de Fin no tiene ninguna.
    void Calcular(const char* Texto, std::size_t Desde, std::size_t Fin);

    // Hasta dónde puede empezar una línea.
    std::size_t Fin() const noexcept { return Base + Bloques * Bytes_Ventana; }

    // Las marcas de la línea que empieza en Inicio, entre Base y Fin(). Casi siempre basta una
    // ventana; una segunda, si en la primera no está el LF.
    TLinea_Marcada Linea(std::size_t Inicio) const noexcept;

private:
    // Una ventana puede empezar hasta Tope_Ventana bytes después de Fin() y tomar un bloque más.
    static constexpr std::size_t Bloques_Calculados = Bloques + 2;

    // Las marcas de los 64 bytes desde Posicion.
    TMarcas Ventana(std::size_t Posicion) const noexcept;

    std::size_t Base = 0;
    std::array<std::uint64_t, Bloques_Calculados> Barras;
    std::array<std::uint64_t, Bloques_Calculados> Fines;
    std::array<std::uint64_t, Bloques_Calculados> Saltos;
};

// En línea: se llaman una vez por línea.
inline TLinea_Marcada TTramo_Marcas::Linea(std::size_t Inicio) const noexcept {
    const TMarcas Primera = Ventana(Inicio);
    TLinea_Marcada Marcada{};
    std::uint64_t Barras_Ventana = Primera.Barras;
    for (std::uint32_t& Lugar : Marcada.Barra) {
        Lugar = Primera_Marca(Barras_Ventana);
        Barras_Ventana &= Barras_Ventana - 1;
    }
    Marcada.Fin_Campos = Primera_Marca(Primera.Fines);
    Marcada.Salto = Primera_Marca(Primera.Saltos);
    if (Marcada.Salto == Tope_Ventana) {
        // La segunda empieza en el tope de la primera: lo que estaba en él sale ahora.
        const TMarcas Segunda = Ventana(Inicio + Tope_Ventana);
        // Sin CR ni LF en la primera, las "/" que faltan pueden estar en la segunda.
        if (Marcada.Fin_Campos == Tope_Ventana) {
            Barras_Ventana = Segunda.Barras;
            for (std::uint32_t& Lugar : Marcada.Barra) {
                if (Lugar == Tope_Ventana) {
                    Lugar += Primera_Marca(Barras_Ventana);
                    Barras_Ventana &= Barras_Ventana - 1;
                }
            }
            Marcada.Fin_Campos += Primera_Marca(Segunda.Fines);
        }
        Marcada.Salto += Primera_Marca(Segunda.Saltos);
    }
    return Marcada;
}

inline TMarcas TTramo_Marcas::Ventana(std::size_t Posicion) const noexcept {
    const std::size_t Bloque = (Posicion - Base) / Bytes_Ventana;
    const auto Desplazamiento = static_cast<unsigned>((Posicion - Base) % Bytes_Ventana);
    const auto Juntar = [&](const std::array<std::uint64_t, Bloques_Calculados>& Marcas) {
        // Dos pasos: desplazar 64 bits de una vez no está definido.
        return Marcas[Bloque] >> Desplazamiento | (Marcas[Bloque + 1] << 1)
                                                      << (Tope_Ventana - Desplazamiento);
    };
    return {Juntar(Barras), Juntar(Fines), Juntar(Saltos)};
}
