#pragma once

#include "Ficha.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Claves de la tabla geográfica empaquetadas en 64 bits. Solo hay clave para lo que puede ser el
// texto de Codigo_Texto sin guiones: tres partes seguidas, cada una de dos cifras (un byte menor
// que 100) o de tres (un byte de 100 a 255), de seis a nueve cifras en total. La clave lleva el
// número de cifras en los bits 32 y siguientes y, debajo, su valor decimal: dos textos distintos
// nunca dan la misma. Cualquier otro texto da 0, que no es la clave de nada.
namespace Clave_Geografia {

inline constexpr std::size_t Minimo_Cifras = 6;
inline constexpr std::size_t Maximo_Cifras = 9;
// Bytes que Del_Campo puede leer desde el principio del campo, aunque sea más corto.
inline constexpr std::size_t Bytes_Legibles = 16;

// La clave del código de una ficha; nunca 0.
std::uint64_t De_Ficha(const TFicha& Ficha);
// La clave del campo Código de una línea de Ubica.txt. Desde Campo.data() se han de poder leer
// Bytes_Legibles bytes.
std::uint64_t Del_Campo(std::string_view Campo);
// La clave de un texto como el de Codigo_Texto ("01-02-03"), sin contar sus "-".
std::uint64_t Del_Codigo_Texto(std::string_view Codigo_Texto);

} // namespace Clave_Geografia
