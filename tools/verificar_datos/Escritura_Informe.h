#pragma once

#include "Informe_Verificacion.h"

#include <ostream>

// El informe en español, una comprobación por línea, con los primeros casos de cada hallazgo.
void Escribir_Informe(std::ostream& Salida, const TInforme_Verificacion& Informe);
