/*
 * Stands in for the main window and keeps in memory what the navigation logic asks it to show.
 * Commands first add a line to a log and then change the public state, so a test can check the
 * order of the calls as well as the final result. Queries answer from fields that the test sets
 * beforehand and leave no trace in the log.
 */
#pragma once

#include "Forma_Rejilla.h"
#include "Operaciones_Ventana.h"
#include "Paso_Pagina.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Una celda de la rejilla tal como la deja la lógica; sin color propio lleva el de la rejilla.
struct TCelda {
    std::string Texto;
    TAlineacion Alineacion = TAlineacion::Izquierda;
    std::optional<TColor> Color;
    bool Negrita = false;
    // Compares all four members, so a cleared cell can be checked against TCelda{}.
    friend bool operator==(const TCelda&, const TCelda&) = default;
};

// Ventana principal de mentira: guarda lo que la lógica le pide y registra cada llamada.
class TVentana_Falsa final : public TOperaciones_Ventana {
public:
    using TRejilla = std::array<std::array<TCelda, Filas_Con_Cabecera>, Columnas>;

    // Indexed by column first and then by row, the same order as the arguments of the cell
    // methods.
    TRejilla Rejilla{};
    std::array<int, Columnas> Anchos = Anchos_Iniciales();
    std::string Contador;
    std::int32_t Paso = Paso_Inicial;
    // Input for the logic: the test writes here what the user would have typed.
    std::string Busqueda;
    bool Enfocada = false;
    std::vector<std::string> Mensajes;
    bool Terminada = false;
    // Nombre de cada operación pedida, con sus argumentos, en orden.
    std::vector<std::string> Llamadas;

    // at() throws on an index outside the grid, so a wrong cell stops the test instead of reading
    // other memory.
    const TCelda& Celda(int Columna, int Fila) const { return Rejilla.at(Columna).at(Fila); }

    int Filas_Rejilla() const override { return Filas_Con_Cabecera; }
    void Limpiar_Filas(int Desde, int Hasta) override {
        Anotar("Limpiar_Filas " + std::to_string(Desde) + " " + std::to_string(Hasta));
        for (auto& Columna : Rejilla) {
            // Both ends are included: 1 and 21 clear rows 1 to 21 and keep the header. If Desde is
            // greater than Hasta nothing changes, though the call is still logged.
            for (int Fila = Desde; Fila <= Hasta; ++Fila) {
                // Resets alignment, colour and bold along with the text.
                Columna.at(Fila) = TCelda{};
            }
        }
    }
    void Ancho_Columna(int Columna, int Ancho) override {
        // The log line carries just the column; the width has to be checked in Anchos.
        Anotar("Ancho_Columna " + std::to_string(Columna));
        Anchos.at(Columna) = Ancho;
    }
    void Texto_Celda(int Columna, int Fila, std::string_view Texto) override {
        Anotar("Texto_Celda " + Lugar(Columna, Fila));
        // The text is copied into the cell, so the view need only be valid during the call.
        Celda_Cambiable(Columna, Fila).Texto = Texto;
    }
    void Alineacion_Celda(int Columna, int Fila, TAlineacion Alineacion) override {
        Anotar("Alineacion_Celda " + Lugar(Columna, Fila));
        Celda_Cambiable(Columna, Fila).Alineacion = Alineacion;
    }
    void Color_Celda(int Columna, int Fila, TColor Color) override {
        Anotar("Color_Celda " + Lugar(Columna, Fila));
        Celda_Cambiable(Columna, Fila).Color = Color;
    }
    void Negrita_Celda(int Columna, int Fila, bool Negrita) override {
        Anotar("Negrita_Celda " + Lugar(Columna, Fila));
        Celda_Cambiable(Columna, Fila).Negrita = Negrita;
    }
    void Texto_Contador(std::string_view Texto) override {
        Anotar("Texto_Contador " + std::string(Texto));
        Contador = Texto;
    }
    std::int32_t Paso_Pagina() const override { return Paso; }
    std::string Texto_Busqueda() const override { return Busqueda; }
    void Enfocar_Busqueda() override {
        Anotar("Enfocar_Busqueda");
        Enfocada = true;
    }
    void Mensaje(const std::string& Texto) override {
        Anotar("Mensaje " + Texto);
        Mensajes.push_back(Texto);
    }
    void Terminar() override {
        Anotar("Terminar");
        // Only leaves a mark: the call returns and the test goes on.
        Terminada = true;
    }

private:
    static std::array<int, Columnas> Anchos_Iniciales() {
        std::array<int, Columnas> Anchos;
        // The array has no defined values until this fills it.
        Anchos.fill(Ancho_Inicial_Columna);
        return Anchos;
    }
    static std::string Lugar(int Columna, int Fila) {
        // The column goes first: column 2, row 5 is logged as "2 5".
        return std::to_string(Columna) + " " + std::to_string(Fila);
    }
    TCelda& Celda_Cambiable(int Columna, int Fila) { return Rejilla.at(Columna).at(Fila); }
    void Anotar(std::string Llamada) { Llamadas.push_back(std::move(Llamada)); }
};
