#pragma once

#include <string>
#include <string_view>

// Una línea de Ubica.txt cuyos tres nombres llevan los caracteres de control que una tabla
// puede traer dentro de un nombre: secuencias de escape que cambian el título y borran el
// terminal, cada control de C0 salvo LF (acaba la línea), CR (la tabla lo quita) y Ctrl-Z
// (acaba el texto), DEL y los cinco bytes de Windows-1252 que dan controles de C1.
inline std::string Linea_Con_Controles(std::string_view Clave) {
    using namespace std::string_literals;
    return std::string(Clave) + "/E\x1B]0;T\x07\x1B[2J/" +
           "\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0B\x0C\x0E\x0F"
           "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1B\x1C\x1D\x1E\x1F"s +
           "/M\x7F\x81\x8D\x8F\x90\x9D\xC1/\r\n";
}

// Las tres celdas de esos nombres tal como se escriben y se copian: en UTF-8, el tabulador en
// blanco, cada control de C0 y DEL con su dibujo (U+2400 …), los de C1 como U+FFFD.
inline constexpr std::string_view Nombres_Visibles =
    "E\xE2\x90\x9B]0;T\xE2\x90\x87\xE2\x90\x9B[2J\t"
    "\xE2\x90\x80\xE2\x90\x81\xE2\x90\x82\xE2\x90\x83\xE2\x90\x84\xE2\x90\x85\xE2\x90\x86"
    "\xE2\x90\x87\xE2\x90\x88 \xE2\x90\x8B\xE2\x90\x8C\xE2\x90\x8E\xE2\x90\x8F"
    "\xE2\x90\x90\xE2\x90\x91\xE2\x90\x92\xE2\x90\x93\xE2\x90\x94\xE2\x90\x95\xE2\x90\x96"
    "\xE2\x90\x97\xE2\x90\x98\xE2\x90\x99\xE2\x90\x9B\xE2\x90\x9C\xE2\x90\x9D\xE2\x90\x9E"
    "\xE2\x90\x9F\t"
    "M\xE2\x90\xA1\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xC3\x81";
