#pragma once

#include "Carpeta_Temporal.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Pico de memoria residente de un proceso hijo que carga un Ubica.txt, y lo que la tabla
// guardó de él (Memoria() tras cargar).
struct TPico_Tabla {
    std::string Nombre;
    long Pico_KiB;
    std::size_t Guardado;
    std::optional<long> Objetivo_KiB; // el pico que no debe pasar, si tiene uno propio
};

// Crea en Temporal cada Ubica.txt de la medida (vacío, 200.000 líneas, 100 MiB de LF, 5 GiB
// dispersos, 8 KB de tabla + Ctrl-Z + 5 GiB), mide un hijo con cada uno y lo borra.
std::vector<TPico_Tabla> Medir_Picos_Tablas(const TCarpeta_Temporal& Temporal);
