#pragma once

#include "Generador_Datos.h"

#include <string>
#include <vector>

// La orden: generar_datos [--fichas N] [--lineas M] [--semilla S] CARPETA
struct TOrden_Generacion {
    TParametros_Generacion Parametros;
    std::string Carpeta;
};

// Una orden mal escrita.
class TError_Argumentos : public TError_Generacion {
public:
    using TError_Generacion::TError_Generacion;
};

inline constexpr const char* Uso_Generar_Datos =
    "uso: generar_datos [--fichas N] [--lineas M] [--semilla S] CARPETA";

// Lanza TError_Argumentos ante una opción desconocida, un valor que no es un número o una
// carpeta que falta o sobra.
TOrden_Generacion Interpretar_Argumentos(const std::vector<std::string>& Argumentos);
