#pragma once

#include <string>
#include <vector>

// Un texto de Ubica.txt pensado para el fuzzing y el nombre de su archivo.
struct TSemilla {
    std::string Nombre;
    std::string Texto;
};

// Textos de 8 KiB a 3 MiB con líneas que cruzan las fronteras de 4 KiB y de 1 MiB, un CRLF
// partido justo en una frontera, CR sueltos dentro de los campos, claves que se repiten en
// otro bloque, una línea de cientos de KiB, un Ctrl-Z pasado el primer MiB y un final sin LF.
// Siempre los mismos bytes.
std::vector<TSemilla> Semillas_Geografia();
