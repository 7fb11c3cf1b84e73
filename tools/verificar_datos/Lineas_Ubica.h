#pragma once

#include <string_view>
#include <vector>

// Las líneas de un Ubica.txt, con las reglas con que se carga la tabla: el texto acaba en el
// primer Ctrl-Z, cada línea en un LF, y un último trozo sin LF solo es una línea si le queda
// algo además de CR. Cada línea conserva sus CR, que no cuentan como texto.
std::vector<std::string_view> Lineas_Ubica(std::string_view Contenido);
