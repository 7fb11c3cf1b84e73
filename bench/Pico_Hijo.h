#pragma once

#include <string>

// Pico de memoria residente (KiB) de un proceso hijo que hace Recorrer_Para_Memoria(Carpeta).
// Un hijo que falla o no termina en 60 s lanza.
long Pico_De_Hijo(const std::string& Carpeta);
