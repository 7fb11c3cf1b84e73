#pragma once

#include "Geografia.h"
#include "Informe_Verificacion.h"

#include <string>
#include <string_view>

// Claves repetidas y líneas sin "/" del Ubica.txt de Ruta, cuyo Contenido ya se cargó en Tabla.
TInforme_Geografia Comprobar_Geografia(const std::string& Ruta, std::string_view Contenido,
                                       const TLista_Geografia& Tabla);
