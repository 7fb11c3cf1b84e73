#pragma once

#include "Carpeta_Temporal.h"
#include "Programa_Externo.h"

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
