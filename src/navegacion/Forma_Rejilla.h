#pragma once

#include "Operaciones_Ventana.h"

#include <array>
#include <optional>
#include <string_view>

// La forma de la rejilla de la página, la misma para la lógica, las ventanas y las de prueba.

// Fichas de una página: las filas que llena Mostrar_Pagina.
inline constexpr int Filas_Pagina = 20;
// La cabecera fija (fila 0), las filas de la página y una última que queda vacía.
inline constexpr int Filas_Con_Cabecera = 1 + Filas_Pagina + 1;
// Ancho de cada columna hasta que el arranque pone los de la tabla.
inline constexpr int Ancho_Inicial_Columna = 70;

// De qué sale el texto de una celda del cuerpo: el número de la ficha con separador de miles,
// su código geográfico ("01-02-03") o uno de los nombres de su código en la tabla geográfica.
enum class TDato_Celda { Cedula, Codigo, Estado, Distrito, Municipio };

// Una columna de la rejilla: su cabecera (centrada), su ancho en píxeles y cómo se hacen y se
// ven las celdas de su cuerpo.
struct TColumna {
    std::string_view Cabecera; // UTF-8
    int Ancho;
    TDato_Celda Dato;
    TAlineacion Alineacion;
    std::optional<TColor> Color; // sin valor: el color de letra de la rejilla
    bool Negrita;
};

inline constexpr std::array Columnas_Rejilla{
    TColumna{"Cédula", 75, TDato_Celda::Cedula, TAlineacion::Derecha, Color_Azul, true},
    TColumna{"Cód.Geograf.", 75, TDato_Celda::Codigo, TAlineacion::Centro, std::nullopt, false},
    TColumna{"Estado", 145, TDato_Celda::Estado, TAlineacion::Izquierda, std::nullopt, false},
    TColumna{"Distrito", 145, TDato_Celda::Distrito, TAlineacion::Izquierda, std::nullopt, false},
    TColumna{"Municipio", 145, TDato_Celda::Municipio, TAlineacion::Izquierda, std::nullopt, false},
};
inline constexpr int Columnas = static_cast<int>(Columnas_Rejilla.size());

// La primera columna que muestra Dato; -1 si ninguna.
constexpr int Columna_De(TDato_Celda Dato) {
    for (int Columna = 0; Columna < Columnas; ++Columna) {
        if (Columnas_Rejilla[Columna].Dato == Dato) {
            return Columna;
        }
    }
    return -1;
}

// La columna de los números de cédula, que copiar y la salida de texto escriben en cifras.
inline constexpr int Columna_Cedula = Columna_De(TDato_Celda::Cedula);
static_assert(Columna_Cedula >= 0, "la rejilla muestra la cédula");
