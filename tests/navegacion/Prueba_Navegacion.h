#pragma once

#include "Carpeta_Temporal.h"
#include "Navegacion.h"
#include "Ventana_Falsa.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

// Ficha con un número y un código geográfico.
TFicha Ficha_Con(std::int32_t Numero, std::array<std::uint8_t, 3> Codigo = {1, 2, 3});
// Fichas 0 … Cantidad − 1 con Numero = 10 × índice + Suma y el código 01-02-03.
std::vector<TFicha> Fichas_Decenas(int Cantidad, int Suma = 0);
// Lo que muestra la columna "Cédula" en las filas 1 … 21 cuando la página empieza en Desde
// con Cantidad fichas de Fichas_Decenas (números menores que 1000).
std::vector<std::string> Cedulas_Esperadas(int Desde, int Cantidad, int Suma = 0);

// Comprueba que Orden lanza TError_Entrada_Salida con ese número.
void Esperar_Error(const std::function<void()>& Orden, int Numero);

// Una navegación sobre una ventana falsa y una carpeta de datos propia, con "." de separador.
class TPrueba_Navegacion : public ::testing::Test {
protected:
    TCarpeta_Temporal Carpeta;
    TVentana_Falsa Ventana;
    TNavegacion Navegacion{Ventana, "."};

    std::filesystem::path Ruta(const std::string& Nombre) const { return Carpeta.Ruta(Nombre); }
    void Escribir_Fichas(const std::vector<TFicha>& Fichas,
                         const std::string& Nombre = "Todo.dat") const;
    void Escribir_Archivo(const std::string& Nombre, std::string_view Contenido) const;
    void Arrancar() { Navegacion.Arrancar(Carpeta.Ruta()); }

    std::vector<std::string> Textos_Fila(int Fila) const;
    // Textos de la columna "Cédula" de las filas 1 … 21.
    std::vector<std::string> Cedulas() const;
};
