#pragma once

#include "Operaciones_Ventana.h"

#include <cstdint>
#include <string>

// Una ventana de 22 filas que no muestra ni guarda nada: lo que cuenta es solo el trabajo de la
// navegación. Paso y Busqueda son lo que devuelven la caja de incremento y la de búsqueda.
class TVentana_Nula final : public TOperaciones_Ventana {
public:
    int Filas_Rejilla() const override { return 22; }
    void Limpiar_Filas(int, int) override {}
    void Ancho_Columna(int, int) override {}
    void Texto_Celda(int, int, std::string_view) override {}
    void Alineacion_Celda(int, int, TAlineacion) override {}
    void Color_Celda(int, int, TColor) override {}
    void Negrita_Celda(int, int, bool) override {}
    void Texto_Contador(std::string_view) override {}
    std::int32_t Paso_Pagina() const override { return Paso; }
    std::string Texto_Busqueda() const override { return Busqueda; }
    void Enfocar_Busqueda() override {}
    void Mensaje(const std::string&) override {}
    void Terminar() override {}

    std::int32_t Paso = 20;
    std::string Busqueda;
};
