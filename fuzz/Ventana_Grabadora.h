#pragma once

#include "Forma_Rejilla.h"
#include "Operaciones_Ventana.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TCelda {
    std::string Texto;
    TAlineacion Alineacion = TAlineacion::Izquierda;
    std::optional<TColor> Color; // sin valor: el color de letra de la rejilla
    bool Negrita = false;
    friend bool operator==(const TCelda&, const TCelda&) = default;
};

using TFila = std::array<TCelda, Columnas>;
using TRejilla = std::array<TFila, Filas_Con_Cabecera>;

// Lo que la navegación deja a la vista en la ventana principal y lo que le ha pedido.
struct TVista {
    TRejilla Rejilla;
    std::array<int, Columnas> Anchos{};
    std::string Contador;
    std::vector<std::string> Mensajes;
    int Terminaciones = 0;
    int Enfoques = 0;
};

// Ventana principal que solo guarda lo que se le pide. Una fila o columna fuera de la
// rejilla detiene el proceso.
class TVentana_Grabadora final : public TOperaciones_Ventana {
public:
    TVista Vista;
    std::int32_t Paso = 1;
    std::string Busqueda;

    int Filas_Rejilla() const override { return Filas_Con_Cabecera; }
    void Limpiar_Filas(int Desde, int Hasta) override;
    void Ancho_Columna(int Columna, int Ancho) override;
    void Texto_Celda(int Columna, int Fila, std::string_view Texto) override;
    void Alineacion_Celda(int Columna, int Fila, TAlineacion Alineacion) override;
    void Color_Celda(int Columna, int Fila, TColor Color) override;
    void Negrita_Celda(int Columna, int Fila, bool Negrita) override;
    void Texto_Contador(std::string_view Texto) override { Vista.Contador = Texto; }
    std::int32_t Paso_Pagina() const override { return Paso; }
    std::string Texto_Busqueda() const override { return Busqueda; }
    void Enfocar_Busqueda() override { ++Vista.Enfoques; }
    void Mensaje(const std::string& Texto) override { Vista.Mensajes.push_back(Texto); }
    void Terminar() override { ++Vista.Terminaciones; }

private:
    TCelda& Celda(int Columna, int Fila);
};
