#pragma once

#include "Carpeta_Temporal.h"
#include "Memoria_Tablas.h"

#include <vector>

// Pico de memoria residente (KiB) de un proceso hijo que abre una carpeta con TNavegacion,
// arranca, muestra páginas, va a la primera y a la última, busca un número y cierra.
struct TPicos_Memoria {
    long Veinte_Fichas; // Todo.dat de 20 fichas
    long Maximo_Fichas; // Todo.dat disperso de 2.147.483.647 fichas
    std::vector<TPico_Tabla> Tablas;
};

// Prepara las dos carpetas (con el mismo Ubica.txt) y mide un hijo en cada una; después, los
// picos de cargar cada Ubica.txt de Medir_Picos_Tablas. Conviene llamarla antes de que el
// proceso crezca: cada hijo empieza con una copia de él.
TPicos_Memoria Medir_Picos_Memoria(const TCarpeta_Temporal& Temporal);
