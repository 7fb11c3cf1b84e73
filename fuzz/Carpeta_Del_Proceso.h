#pragma once

#include "Carpeta_Temporal.h"

// La carpeta propia del proceso, creada en el primer uso y borrada con todo su contenido al
// terminar el proceso. Cada entrada reescribe en ella sus archivos.
const TCarpeta_Temporal& Carpeta_Del_Proceso();
