#pragma once

#include <gtest/gtest.h>
#include <string>

// Una carpeta temporal nueva para cada prueba, borrada al terminar.
class TCarpeta_Prueba : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Ruta(const std::string& Nombre) const { return Carpeta + "/" + Nombre; }

    std::string Carpeta;
};

std::string Leer_Archivo(const std::string& Ruta);
void Escribir_Archivo(const std::string& Ruta, const std::string& Bytes);
bool Existe(const std::string& Ruta);
