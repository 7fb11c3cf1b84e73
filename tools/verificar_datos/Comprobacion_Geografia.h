#pragma once

#include "Informe_Verificacion.h"

#include <string>

// Claves repetidas y líneas sin "/" del Ubica.txt de Ruta, leído con el mismo partidor de líneas
// que la tabla del programa: de bloque en bloque, hasta el primer Ctrl-Z, sin tener nunca más de
// un bloque. Sus líneas son las entradas de la tabla y sus números, los de esas líneas. Las
// claves de más de Maximo_Caracteres_Nombre bytes, que ninguna ficha puede tener, no se comparan.
// Un fallo de lectura lanza TError_Verificacion.
TInforme_Geografia Comprobar_Geografia(const std::string& Ruta);
