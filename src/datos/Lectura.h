#pragma once

#include "Bufer.h"

// Añade a Destino el contenido entero del descriptor, en pocas lecturas grandes. Devuelve 0, o
// el errno de la lectura que falló; Destino guarda entonces lo leído hasta el fallo.
int Leer_Todo(int Descriptor, TBufer& Destino);
