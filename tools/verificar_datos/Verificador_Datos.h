#pragma once

#include "Informe_Verificacion.h"

#include <string>

// Comprueba el Todo.dat y el Ubica.txt de Carpeta (TODO.DAT y UBICA.TXT también valen) sin
// escribir nada. Lanza TError_Verificacion si falta Todo.dat o si un archivo no se puede leer;
// la falta de Ubica.txt queda en el informe y deja sin comprobar los códigos.
TInforme_Verificacion Verificar_Datos(const std::string& Carpeta);
