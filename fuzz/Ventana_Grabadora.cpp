/*
 * Keeps the requested grid changes in memory instead of drawing them. Cell setters reach
 * Vista.Rejilla through Celda, which checks both indices first, so a bad coordinate ends in Fallar
 * and not in a write outside the arrays.
 */
#include "Ventana_Grabadora.h"

#include "Comprobacion.h"

void TVentana_Grabadora::Limpiar_Filas(int Desde, int Hasta) {
    // Desde may be Hasta + 1, an empty range: (0, -1) clears nothing, while (1, -1) fails.
    if (Desde < 0 || Hasta >= Filas_Con_Cabecera || Desde > Hasta + 1) {
        Fallar("Limpiar_Filas(" + std::to_string(Desde) + ", " + std::to_string(Hasta) +
               ") fuera de la rejilla");
    }
    for (int Fila = Desde; Fila <= Hasta; ++Fila) {
        Vista.Rejilla[Fila] = TFila{};
    }
}

void TVentana_Grabadora::Ancho_Columna(int Columna, int Ancho) {
    // Called for its check alone: row 0 exists, so only a bad column fails here.
    Celda(Columna, 0);
    Vista.Anchos[Columna] = Ancho;
}

void TVentana_Grabadora::Texto_Celda(int Columna, int Fila, std::string_view Texto) {
    Celda(Columna, Fila).Texto = Texto;
}

void TVentana_Grabadora::Alineacion_Celda(int Columna, int Fila, TAlineacion Alineacion) {
    Celda(Columna, Fila).Alineacion = Alineacion;
}

void TVentana_Grabadora::Color_Celda(int Columna, int Fila, TColor Color) {
    Celda(Columna, Fila).Color = Color;
}

void TVentana_Grabadora::Negrita_Celda(int Columna, int Fila, bool Negrita) {
    Celda(Columna, Fila).Negrita = Negrita;
}

TCelda& TVentana_Grabadora::Celda(int Columna, int Fila) {
    if (Columna < 0 || Columna >= Columnas || Fila < 0 || Fila >= Filas_Con_Cabecera) {
        Fallar("celda (" + std::to_string(Columna) + ", " + std::to_string(Fila) +
               ") fuera de la rejilla");
    }
    return Vista.Rejilla[Fila][Columna];
}
