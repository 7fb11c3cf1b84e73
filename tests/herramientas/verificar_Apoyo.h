#pragma once

#include "Carpeta_Temporal.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

// Un registro de prueba: código, número y el byte reservado.
struct TFicha_Prueba {
    std::uint8_t Parte1, Parte2, Parte3;
    std::int32_t Numero;
    std::uint8_t Reservado = 0;
};

// Los bytes de Todo.dat con esos registros, en ese orden.
std::string Bytes_Fichas(const std::vector<TFicha_Prueba>& Fichas);
// Registros con el código 01-02-03 y esos números.
std::string Bytes_Numeros(const std::vector<std::int32_t>& Numeros);

std::string Contenido_De(const std::string& Ruta);

// Cada prueba tiene su carpeta temporal vacía, que se borra al terminar.
class TPrueba_Carpeta : public testing::Test {
protected:
    // Escribe Nombre en la carpeta y devuelve su ruta.
    std::string Escribir(const std::string& Nombre, std::string_view Bytes) const;

    TCarpeta_Temporal Temporal;
    const std::string Carpeta = Temporal.Ruta() + "/";
};
