#pragma once

#include "Azar.h"

#include <string>

// Nombres de lugar inventados con aspecto español, en bytes Windows-1252 (á, é, í, ó, ú, ñ,
// Ñ y ü ocupan un byte cada una). Nunca contienen "/", CR ni LF.
std::string Nombre_Estado(TAzar& Azar);
// Municipios y distritos: una palabra, "San …", "Santa …", "… del Río", etc.
std::string Nombre_Lugar(TAzar& Azar);
