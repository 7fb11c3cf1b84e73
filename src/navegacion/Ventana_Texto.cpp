#include "Ventana_Texto.h"

#include "Texto_Visible.h"

#include <utility>

TVentana_Texto::TVentana_Texto(std::string Numero_Buscado, std::ostream& Salida_Errores)
    : Numero(std::move(Numero_Buscado)), Errores(Salida_Errores) {}

void TVentana_Texto::Limpiar_Filas(int Desde, int Hasta) {
    for (int Fila = Desde; Fila <= Hasta; ++Fila) {
        // Resetting the whole row also clears its Escrita mark, so rows of an earlier page are not
        // printed. A row outside the grid makes at() throw, negative ones included, since they
        // convert to huge indexes.
        Rejilla.at(static_cast<std::size_t>(Fila)) = TFila{};
    }
}

void TVentana_Texto::Texto_Celda(int Columna, int Fila, std::string_view Texto) {
    TFila& Linea = Rejilla.at(static_cast<std::size_t>(Fila));
    // Copies the characters, because the view is valid only during the call.
    Linea.Celdas.at(static_cast<std::size_t>(Columna)) = Texto;
    Linea.Escrita = true;
}

void TVentana_Texto::Mensaje(const std::string& Texto) {
    Errores << Texto << '\n';
}

void TVentana_Texto::Escribir_Pagina(std::ostream& Salida) const {
    // La fila 0 es la cabecera.
    for (std::size_t Fila = 1; Fila < Rejilla.size(); ++Fila) {
        if (!Rejilla[Fila].Escrita) {
            continue;
        }
        for (int Columna = 0; Columna < Columnas; ++Columna) {
            const std::string& Celda = Rejilla[Fila].Celdas[static_cast<std::size_t>(Columna)];
            if (Columna > 0) {
                Salida << '\t';
            }
            if (Columna == Columna_Cedula && Celda.empty()) {
                Salida << '0';
            }
            Salida << Texto_Visible(Celda);
        }
        Salida << '\n';
    }
}
