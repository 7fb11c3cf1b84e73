#pragma once

#include "Proceso_Hijo.h"

// Descriptores abiertos por este proceso (/proc/self/fd).
int Descriptores_Abiertos();
