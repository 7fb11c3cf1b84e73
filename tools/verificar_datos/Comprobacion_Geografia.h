#pragma once

#include "Informe_Verificacion.h"

#include <string>
#include <string_view>

// Claves repetidas y líneas sin "/" del Ubica.txt de Ruta, cuyo Contenido ya se leyó: sus líneas
// son las entradas de la tabla y sus números, los de esas líneas.
TInforme_Geografia Comprobar_Geografia(const std::string& Ruta, std::string_view Contenido);
