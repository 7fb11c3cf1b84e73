/*
 * Sets up a framed plain-text label and recolours it through its own palette.
 */
#include "Texto_Estatico.h"

TTexto_Estatico::TTexto_Estatico(QWidget* Padre, const QString& Nombre) : QLabel(Padre) {
    setObjectName(Nombre);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

void TTexto_Estatico::Poner_Colores(const QColor& Fondo, const QColor& Letra) {
    QPalette Colores = palette();
    Colores.setColor(QPalette::Window, Fondo);
    Colores.setColor(QPalette::WindowText, Letra);
    setPalette(Colores);
    // Qt leaves a child widget's background unpainted by default, so Fondo needs this.
    setAutoFillBackground(true);
}
