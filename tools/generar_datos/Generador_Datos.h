#pragma once

#include "Error_Generacion.h"

#include <cstdint>
#include <string>

// Qué datos inventar: cuántas fichas tiene Todo.dat, cuántas líneas Ubica.txt, con qué
// semilla y si sus claves son apiñadas. La misma semilla da los mismos bytes en cualquier máquina.
struct TParametros_Generacion {
    std::int64_t Fichas = 3'000'000;
    std::int32_t Lineas = 3000;
    std::uint64_t Semilla = 1;
    // Claves que se atascan en un índice de dispersión fija (ver Claves_Apinadas).
    bool Apinada = false;
};

// El contenido de los dos archivos.
struct TDatos_Generados {
    std::string Fichas;      // Todo.dat
    std::string Ubicaciones; // Ubica.txt
};

// Produce los dos archivos en memoria. Lanza TError_Generacion si los parámetros no se pueden
// cumplir.
TDatos_Generados Producir_Datos(const TParametros_Generacion& Parametros);

// Escribe Carpeta/Todo.dat y Carpeta/Ubica.txt, creando la carpeta si falta. Si cualquiera de
// los dos ya existe no toca nada y lanza TError_Generacion con un texto que lo nombra.
void Generar_Datos(const TParametros_Generacion& Parametros, const std::string& Carpeta);
