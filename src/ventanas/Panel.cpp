#include "Panel.h"

#include "Guardia.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Rellena el tramo horizontal o vertical de Desde a Hasta, los dos incluidos, en cualquier
// sentido, de un píxel de grueso.
void Pintar_Tramo(QPainter& Pintor, QPoint Desde, QPoint Hasta, const QColor& Color) {
    const QPoint Arriba_Izquierda(std::min(Desde.x(), Hasta.x()), std::min(Desde.y(), Hasta.y()));
    const QPoint Abajo_Derecha(std::max(Desde.x(), Hasta.x()), std::max(Desde.y(), Hasta.y()));
    Pintor.fillRect(QRect(Arriba_Izquierda, Abajo_Derecha), Color);
}

// El bisel de panel de 1 píxel que dibuja QFrame (qDrawShadePanel): Arriba es el color de arriba
// y de la izquierda, Abajo el de abajo y de la derecha; los mismos tramos en píxeles del
// dispositivo, Escala por cada píxel lógico. Rellenarlos cuesta varias veces menos que trazarlos
// con una pluma.
void Pintar_Bisel(QPainter& Pintor, const QRect& Marco, int Escala, const QColor& Arriba,
                  const QColor& Abajo) {
    Pintor.scale(1.0 / Escala, 1.0 / Escala);
    const int X = Marco.x() * Escala;
    const int Y = Marco.y() * Escala;
    const int W = Marco.width() * Escala;
    const int H = Marco.height() * Escala;
    for (int I = 0; I < Escala; ++I) {
        Pintar_Tramo(Pintor, {X, Y + I}, {X + W - 2 - I, Y + I}, Arriba);
        Pintar_Tramo(Pintor, {X + I, Y + H - 2}, {X + I, Y + Escala - I}, Arriba);
    }
    for (int I = 0; I < Escala; ++I) {
        Pintar_Tramo(Pintor, {X + I, Y + H - 1 - I}, {X + W - 1, Y + H - 1 - I}, Abajo);
        Pintar_Tramo(Pintor, {X + W - 1 - I, Y + I}, {X + W - 1 - I, Y + H - Escala - 1}, Abajo);
    }
}

} // namespace

TPanel::TPanel(QWidget* Padre, const QString& Nombre, TBisel Bisel) : QFrame(Padre) {
    setObjectName(Nombre);
    if (Bisel == TBisel::Elevado) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }
}

// Sin marco no hay nada que pintar: el fondo es el de la ventana. Un bisel de panel de 1 píxel,
// elevado o hundido, se pinta con rellenos; cualquier otro marco, una escala fraccionaria o un
// panel de menos de 4 × 4, donde Qt redondea o salta las líneas a su manera, los dibuja QFrame.
void TPanel::paintEvent(QPaintEvent* Evento) {
    Guardar(this, [this, Evento] {
        if (frameShape() == NoFrame) {
            return;
        }
        const qreal Escala = devicePixelRatio();
        const QRect Marco = frameRect();
        const bool Bisel = frameShape() == Panel && frameShadow() != Plain && lineWidth() == 1;
        if (!Bisel || Escala != std::round(Escala) || Marco.width() < 4 || Marco.height() < 4) {
            QFrame::paintEvent(Evento);
            return;
        }
        const QColor Claro = palette().light().color();
        const QColor Oscuro = palette().dark().color();
        const bool Hundido = frameShadow() == Sunken;
        QPainter Pintor(this);
        Pintar_Bisel(Pintor, Marco, static_cast<int>(Escala), Hundido ? Oscuro : Claro,
                     Hundido ? Claro : Oscuro);
    });
}
