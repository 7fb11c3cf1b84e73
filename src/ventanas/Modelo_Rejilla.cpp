/*
 * Holds the grid's cells in a fixed array where row 0 is the header and row n is model row n - 1.
 * The setters write through Celda, which widens a range of touched rows without telling the view;
 * Publicar turns that range into signals and empties it. Reads from data and headerData meet in
 * Dato, which maps a stored cell to Qt roles.
 */
#include "Modelo_Rejilla.h"

#include <QBrush>
#include <QFont>
#include <stdexcept>

TModelo_Rejilla::TModelo_Rejilla(QObject* Padre) : QAbstractTableModel(Padre) {
    Fuente_Negrita.setBold(true);
}

// Touches no row, so a later Publicar does not announce the font change by itself.
void TModelo_Rejilla::Poner_Fuente(const QFont& Fuente) {
    Fuente_Negrita = Fuente;
    Fuente_Negrita.setBold(true);
}

// For writing only: handing out the reference already marks the row as touched. The bounds are
// checked first, so a rejected cell leaves the pending range as it was.
TModelo_Rejilla::TCelda& TModelo_Rejilla::Celda(int Columna, int Fila) {
    if (Columna < 0 || Columna >= Columnas || Fila < 0 || Fila >= Filas_Con_Cabecera) {
        throw std::out_of_range("Celda fuera de la rejilla");
    }
    Tocar(Fila);
    return Celdas[Fila][Columna];
}

// Keeps one continuous range: touching rows 3 and 7 also publishes 4 to 6.
void TModelo_Rejilla::Tocar(int Fila) {
    Primera_Tocada = std::min(Primera_Tocada, Fila);
    Ultima_Tocada = std::max(Ultima_Tocada, Fila);
}

// Both ends are included, and Desde greater than Hasta clears nothing. A row outside the grid
// throws once the valid rows before it have been cleared.
void TModelo_Rejilla::Limpiar_Filas(int Desde, int Hasta) {
    for (int Fila = Desde; Fila <= Hasta; ++Fila) {
        for (int Columna = 0; Columna < Columnas; ++Columna) {
            Celda(Columna, Fila) = TCelda{};
        }
    }
}

void TModelo_Rejilla::Poner_Texto(int Columna, int Fila, const QString& Texto) {
    Celda(Columna, Fila).Texto = Texto;
}

void TModelo_Rejilla::Poner_Alineacion(int Columna, int Fila, Qt::Alignment Alineacion) {
    Celda(Columna, Fila).Alineacion = Alineacion;
}

void TModelo_Rejilla::Poner_Color(int Columna, int Fila, const QColor& Color) {
    Celda(Columna, Fila).Color = Color;
}

void TModelo_Rejilla::Poner_Negrita(int Columna, int Fila, bool Negrita) {
    Celda(Columna, Fila).Negrita = Negrita;
}

void TModelo_Rejilla::Publicar() {
    if (Primera_Tocada == 0) {
        emit headerDataChanged(Qt::Horizontal, 0, Columnas - 1);
    }
    // Skips the header and shifts to model rows: touched rows 0 to 5 announce model rows 0 to 4.
    // With only the header touched, 0 is below 1 and no dataChanged is sent.
    const int Primera_Cuerpo = std::max(Primera_Tocada, 1);
    if (Ultima_Tocada >= Primera_Cuerpo) {
        emit dataChanged(index(Primera_Cuerpo - 1, 0), index(Ultima_Tocada - 1, Columnas - 1));
    }
    // This is the empty range: its first row lies past its last, so publishing again emits
    // nothing.
    Primera_Tocada = Filas_Con_Cabecera;
    Ultima_Tocada = -1;
}

int TModelo_Rejilla::rowCount(const QModelIndex& Padre) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return Padre.isValid() ? 0 : Filas_Con_Cabecera - 1;
}

int TModelo_Rejilla::columnCount(const QModelIndex& Padre) const {
    return Padre.isValid() ? 0 : Columnas;
}

QVariant TModelo_Rejilla::Dato(const TCelda& Celda, int Papel, Qt::Alignment Vertical) const {
    switch (Papel) {
    case Qt::DisplayRole:
        return Celda.Texto;
    case Qt::TextAlignmentRole:
        return (Celda.Alineacion | Vertical).toInt();
    case Qt::ForegroundRole:
        // An empty QVariant leaves the colour to the view; the font role below does the same.
        return Celda.Color.isValid() ? QVariant(QBrush(Celda.Color)) : QVariant();
    case Qt::FontRole:
        return Celda.Negrita ? QVariant(Fuente_Negrita) : QVariant();
    default:
        return {};
    }
}

// The index must be valid and belong to this model; the assertion checks that only in builds that
// keep assertions.
const TModelo_Rejilla::TCelda& TModelo_Rejilla::Celda_Cuerpo(const QModelIndex& Indice) const {
    Q_ASSERT(Indice.isValid() && Indice.model() == this);
    return Celdas[Indice.row() + 1][Indice.column()];
}

QVariant TModelo_Rejilla::data(const QModelIndex& Indice, int Papel) const {
    if (!Indice.isValid()) {
        return {};
    }
    return Dato(Celda_Cuerpo(Indice), Papel, Qt::AlignTop);
}

QVariant TModelo_Rejilla::headerData(int Seccion, Qt::Orientation Orientacion, int Papel) const {
    if (Orientacion != Qt::Horizontal || Seccion < 0 || Seccion >= Columnas) {
        return {};
    }
    return Dato(Celdas[0][Seccion], Papel, Qt::AlignVCenter);
}

Qt::ItemFlags TModelo_Rejilla::flags(const QModelIndex& Indice) const {
    return Indice.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}
