#pragma once

#include <string>
#include <string_view>

// Un texto UTF-8 que ya no puede mover el cursor de un terminal ni partir una fila o una celda
// de lo que se escribe o se copia: un tabulador, un retorno o un salto de línea pasan a blanco;
// los demás caracteres de control, a uno visible: los de C0 y DEL, su dibujo (U+2400 … U+241F,
// U+2421); los de C1 (U+0080 … U+009F), U+FFFD. Lo demás queda tal cual.
std::string Texto_Visible(std::string_view Utf8);
