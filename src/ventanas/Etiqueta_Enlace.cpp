/*
 * Turns mouse events into signals, emitted through Guardar so that an exception from a directly
 * connected slot does not reach Qt. A left press sets Pulsando, and the matching release decides
 * whether it was a click.
 */
#include "Etiqueta_Enlace.h"

#include "Guardia.h"

#include <QMouseEvent>

TEtiqueta_Enlace::TEtiqueta_Enlace(QWidget* Padre, const QString& Nombre) : QLabel(Padre) {
    setObjectName(Nombre);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    // Without this the Window colour set by Poner_Colores would not be painted.
    setAutoFillBackground(true);
}

void TEtiqueta_Enlace::Poner_Colores(const QColor& Fondo, const QColor& Letra) {
    QPalette Colores = palette();
    Colores.setColor(QPalette::Window, Fondo);
    Colores.setColor(QPalette::WindowText, Letra);
    setPalette(Colores);
}

void TEtiqueta_Enlace::enterEvent(QEnterEvent* Evento) {
    QLabel::enterEvent(Evento);
    Guardar(this, [this] { emit Raton_Entra(); });
}

void TEtiqueta_Enlace::leaveEvent(QEvent* Evento) {
    QLabel::leaveEvent(Evento);
    Guardar(this, [this] { emit Raton_Sale(); });
}

void TEtiqueta_Enlace::mousePressEvent(QMouseEvent* Evento) {
    if (Evento->button() == Qt::LeftButton) {
        Pulsando = true;
    }
    Evento->accept();
}

void TEtiqueta_Enlace::mouseReleaseEvent(QMouseEvent* Evento) {
    if (Evento->button() != Qt::LeftButton || !Pulsando) {
        return;
    }
    // Cleared before the position is tested, so a release outside cancels the click.
    Pulsando = false;
    if (rect().contains(Evento->position().toPoint())) {
        Guardar(this, [this] { emit Pulsada(); });
    }
}
