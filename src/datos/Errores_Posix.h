#pragma once

#include "Error_Entrada_Salida.h"

#include <string>

// Para la plataforma POSIX, y solo se compila para ella: la traducción de errno a la tabla de
// errores, y la carpeta de una ruta, que también la necesita.

// El error de la tabla para un errno.
TError_Entrada_Salida Error_De_Errno(int Errno);
// El de una apertura de Ruta: ENOENT distingue un archivo que falta (2) de una carpeta que falta
// (3).
TError_Entrada_Salida Error_De_Apertura(int Errno, const std::string& Ruta);
// La carpeta que contiene Ruta: lo que precede a la última "/".
std::string Carpeta_De(const std::string& Ruta);
