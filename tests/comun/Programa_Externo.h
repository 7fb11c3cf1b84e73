#pragma once

#include <string>
#include <vector>

struct TEjecucion_Programa {
    int Estado = -1;    // el código de salida; -1 si no terminó por sí mismo
    std::string Salida; // la estándar y la de errores, juntas
};

// Ejecuta Programa con Argumentos tal cual, sin intérprete de órdenes, desde la carpeta Desde
// (vacía: la actual) y con la entrada estándar vacía; espera a que termine.
TEjecucion_Programa Ejecutar_Programa(const std::string& Programa,
                                      const std::vector<std::string>& Argumentos,
                                      const std::string& Desde = "");
