#pragma once

#include "Carpeta_Temporal.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Una carpeta temporal nueva para cada prueba, borrada al terminar.
class TCarpeta_Prueba : public testing::Test {
protected:
    std::string Ruta(const std::string& Nombre) const { return Temporal.Ruta(Nombre); }

    TCarpeta_Temporal Temporal;
    const std::string Carpeta = Temporal.Ruta();
};

std::string Leer_Archivo(const std::string& Ruta);
void Escribir_Archivo(const std::string& Ruta, const std::string& Bytes);
bool Existe(const std::string& Ruta);

// Lo que deja un programa: su estado de salida (-1 si no salió) y su salida y sus errores juntos.
struct TResultado_Programa {
    int Codigo_Salida = -1;
    std::string Salida;
};
// Corre Programa con los Argumentos, cada uno tal cual, sin que el intérprete los toque.
TResultado_Programa Ejecutar_Programa(const std::string& Programa,
                                      const std::vector<std::string>& Argumentos);
