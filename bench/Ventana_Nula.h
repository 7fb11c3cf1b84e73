#pragma once

#include "Operaciones_Ventana.h"

// Una ventana que no hace nada: lo que se mide es solo el trabajo de la navegación.
// Paso es lo que devuelve la caja de incremento, para llevar la página adonde se quiera.
class TVentana_Nula final : public TOperaciones_Ventana {
public:
    int Filas_Rejilla() const override { return 22; }
    void Limpiar_Filas(int, int) override {}
    void Ancho_Columna(int, int) override {}
    void Texto_Celda(int, int, const std::string&) override {}
    void Alineacion_Celda(int, int, TAlineacion) override {}
    void Color_Celda(int, int, TColor) override {}
    void Negrita_Celda(int, int, bool) override {}
    void Texto_Contador(const std::string&) override {}
    std::int32_t Paso_Pagina() const override { return Paso; }
    std::string Texto_Busqueda() const override { return {}; }
    void Enfocar_Busqueda() override {}
    void Mensaje(const std::string&) override {}
    void Terminar() override {}

    std::int32_t Paso = 20;
};
