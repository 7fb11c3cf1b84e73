#pragma once

#include "Error_Entrada_Salida.h"

// El error de la tabla para un código de error de Windows (GetLastError). Solo se compila
// para Windows.
TError_Entrada_Salida Error_De_Windows(unsigned long Codigo);
// El del último error de Windows de este hilo.
[[noreturn]] void Lanzar_Ultimo_Error_Windows();
