#pragma once

#include "Forma_Rejilla.h"

#include <cstdint>
#include <optional>
#include <string_view>

// El intervalo de la caja de incremento y su valor al abrir la ventana: un paso de una página.
inline constexpr std::int32_t Paso_Minimo = 1;
inline constexpr std::int32_t Paso_Maximo = 100000;
inline constexpr std::int32_t Paso_Inicial = Filas_Pagina;

// El entero de 32 bits con signo que forma el texto de la caja de incremento, tal cual: 0, los
// negativos y los mayores que 100000 incluidos. Cuenta como entero un signo opcional ("+" o "-")
// seguido de una o más cifras ASCII, con o sin ceros delante, y con blancos (espacio o
// tabulador) opcionales antes y después; nada más (ni blancos entre el signo y las cifras, ni
// separadores de miles, ni exponentes). Sin valor si el texto no es un entero o no cabe.
std::optional<std::int32_t> Entero_Paso_Pagina(std::string_view Texto) noexcept;

// El entero del texto, o 1 si no lo es (la caja vacía incluida).
std::int32_t Valor_Paso_Pagina(std::string_view Texto) noexcept;
