#include "Rejilla.h"

#include "Aspecto.h"
#include "Cabecera_Rejilla.h"
#include "Copia_Rejilla.h"
#include "Delegado_Rejilla.h"
#include "Guardia.h"
#include "Modelo_Rejilla.h"

#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>
#include <stdexcept>

namespace {

constexpr int Linea_Rejilla = 1;

void Fijar_Secciones(QHeaderView& Cabecera, int Tamano) {
    Cabecera.setMinimumSectionSize(1);
    Cabecera.setDefaultSectionSize(Tamano + Linea_Rejilla);
    Cabecera.setSectionResizeMode(QHeaderView::Fixed);
}

} // namespace

TRejilla::TRejilla(QWidget* Padre, const QString& Nombre, const QFont& Fuente)
    : QTableView(Padre), Contenido(new TModelo_Rejilla(this)) {
    setObjectName(Nombre);
    setHorizontalHeader(new TCabecera_Rejilla(this));
    // La vista deja el hueco de las líneas, pero las pinta Pintar_Lineas.
    setGridStyle(Qt::NoPen);
    setFont(Fuente);
    Contenido->Poner_Fuente(Fuente);
    setItemDelegate(new TDelegado_Rejilla(*Contenido, this));

    // Las cabeceras se fijan antes de dar el modelo: así no se miden sus secciones dos veces.
    // Hasta entonces no tienen secciones, y callan: la vista no se recoloca por cada ajuste.
    {
        const QSignalBlocker Filas(verticalHeader());
        const QSignalBlocker Columnas(horizontalHeader());
        Fijar_Secciones(*verticalHeader(), Alto_Fila);
        verticalHeader()->hide();
        QHeaderView& Cabecera = *horizontalHeader();
        Fijar_Secciones(Cabecera, Ancho_Inicial_Columna);
        Cabecera.setFixedHeight(Alto_Fila + Linea_Rejilla);
        Cabecera.setSectionsClickable(false);
        Cabecera.setHighlightSections(false);
        Cabecera.setStretchLastSection(false);
    }
    setModel(Contenido);

    setSelectionBehavior(SelectRows);
    setSelectionMode(ContiguousSelection);
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab sale de la rejilla al control siguiente, como en el resto de la ventana.
    setTabKeyNavigation(false);
    Agregar_Copiar(*this, Columna_Cedula);
}

void TRejilla::Poner_Ancho(int Columna, int Ancho) {
    if (Columna < 0 || Columna >= Contenido->columnCount()) {
        throw std::out_of_range("Columna fuera de la rejilla");
    }
    setColumnWidth(Columna, Ancho + Linea_Rejilla);
}

void TRejilla::Tomar_Colores(const QPalette& Tema, const QColor& Letra_Fija) {
    const QColor Fondo = Color_Legible(Tema.color(QPalette::Base), Letra_Fija);
    QPalette Colores = palette();
    Colores.setColor(QPalette::Base, Fondo);
    Colores.setColor(QPalette::Text, Color_Legible(Tema.color(QPalette::Text), Fondo));
    setPalette(Colores);
}

void TRejilla::paintEvent(QPaintEvent* Evento) {
    QTableView::paintEvent(Evento);
    Guardar(this, [this] { Pintar_Lineas(); });
}

// Las líneas plateadas donde las pondría la vista: bajo cada fila y a la derecha de cada
// columna, hasta el final de las filas y columnas. Rellenos de un píxel: el trazo de una pluma
// va punto a punto y se llevaba una buena parte del pintado de la página.
void TRejilla::Pintar_Lineas() {
    const QHeaderView& Columnas = *horizontalHeader();
    const QHeaderView& Filas = *verticalHeader();
    const int Ancho = std::min(viewport()->width(), Columnas.length() - Columnas.offset());
    const int Alto = std::min(viewport()->height(), Filas.length() - Filas.offset());
    if (Ancho <= 0 || Alto <= 0) {
        return;
    }
    QPainter Pintor(viewport());
    for (int Fila = 0; Fila < Filas.count(); ++Fila) {
        const int Y = rowViewportPosition(Fila) + rowHeight(Fila) - Linea_Rejilla;
        if (Y >= 0 && Y < Alto) {
            Pintor.fillRect(0, Y, Ancho, Linea_Rejilla, Color_Linea_Rejilla);
        }
    }
    for (int Columna = 0; Columna < Columnas.count(); ++Columna) {
        const int X = columnViewportPosition(Columna) + columnWidth(Columna) - Linea_Rejilla;
        if (X >= 0 && X < Ancho) {
            Pintor.fillRect(X, 0, Linea_Rejilla, Alto, Color_Linea_Rejilla);
        }
    }
}
