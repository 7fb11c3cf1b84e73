#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Cifrado de los textos de contacto que el programa guarda. Un registro de clave K de 16 bits
// empieza en la semilla; cada byte se combina con el byte alto de K, y K avanza con el byte
// cifrado: K ← (K + C) × Multiplicador_Clave + Sumando_Clave, módulo 65536.

// La semilla de todos los textos guardados.
inline constexpr std::uint16_t Semilla_Textos = 0x3A7C;
inline constexpr std::uint16_t Multiplicador_Clave = 0x9E37;
inline constexpr std::uint16_t Sumando_Clave = 0x4F1B;

// Un texto guardado no pasa de este largo.
inline constexpr std::size_t Largo_Maximo_Cifrado = 255;

// Devuelve el texto plano, del mismo largo que Cifrado.
std::string Descifrar_Texto(std::string_view Cifrado, std::uint16_t Semilla);

// Devuelve el texto cifrado, del mismo largo que Plano. Un texto de más de
// Largo_Maximo_Cifrado bytes lanza std::length_error.
std::string Cifrar_Texto(std::string_view Plano, std::uint16_t Semilla);
