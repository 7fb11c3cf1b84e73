/*
 * Holds the folder in a function-local static, so all callers share one.
 */
#include "Carpeta_Del_Proceso.h"

const TCarpeta_Temporal& Carpeta_Del_Proceso() {
    static const TCarpeta_Temporal Carpeta;
    return Carpeta;
}
