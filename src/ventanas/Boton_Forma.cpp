#include "Boton_Forma.h"

#include "Aspecto.h"
#include "Dibujo.h"
#include "Guardia.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr int Separacion_Glifo = 2;

// Si una coordenada del dispositivo cae justo en el centro de un píxel.
bool En_Centro_De_Pixel(qreal Coordenada) {
    return std::abs(Coordenada - std::floor(Coordenada) - 0.5) < 1e-6;
}

// Un tramo horizontal o vertical con los mismos píxeles que una línea de pluma de 1 con punta
// cuadrada, a cualquier escala: un rectángulo de un píxel de grueso centrado en el tramo y medio
// píxel más largo por cada extremo. Rellenarlo cuesta varias veces menos que trazarlo. A más de
// escala 1, un borde que cae justo en el centro de un píxel (a escala 3, por ejemplo) lo
// redondean distinto el relleno y el trazo: ese tramo se traza.
void Pintar_Tramo(QPainter& Pintor, QPoint Desde, QPoint Hasta, const QColor& Color) {
    const QPointF Medio(0.5, 0.5);
    const QRectF Tramo(QPointF(Desde) - Medio, QPointF(Hasta) + Medio);
    if (Pintor.device()->devicePixelRatio() > 1) {
        const QRectF En_Dispositivo = Pintor.deviceTransform().mapRect(Tramo);
        if (En_Centro_De_Pixel(En_Dispositivo.left()) || En_Centro_De_Pixel(En_Dispositivo.top()) ||
            En_Centro_De_Pixel(En_Dispositivo.right()) ||
            En_Centro_De_Pixel(En_Dispositivo.bottom())) {
            Pintor.setPen(Color);
            Pintor.drawLine(Desde, Hasta);
            return;
        }
    }
    Pintor.fillRect(Tramo, Color);
}

} // namespace

TBoton_Forma::TBoton_Forma(QWidget* Padre, const QString& Nombre)
    : QAbstractButton(Padre), Color_Cara(palette().color(QPalette::Button)) {
    setObjectName(Nombre);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void TBoton_Forma::Poner_Titulo(const QString& Titulo) {
    QString Escapado = Titulo;
    setText(Escapado.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void TBoton_Forma::Poner_Glifo(const QString& Recurso, TLugar_Glifo Lugar) {
    Glifo = Cargar_Dibujo(Recurso, devicePixelRatio());
    Lugar_Glifo = Lugar;
    update();
}

void TBoton_Forma::Poner_Color(const QColor& Color) {
    Cara_Del_Tema = Color == palette().color(QPalette::Button);
    if (Color == Color_Cara) {
        return;
    }
    Color_Cara = Color;
    update();
}

void TBoton_Forma::paintEvent(QPaintEvent*) {
    Guardar(this, [this] { Pintar(); });
}

void TBoton_Forma::enterEvent(QEnterEvent* Evento) {
    QAbstractButton::enterEvent(Evento);
    Guardar(this, [this] { emit Raton_Entra(); });
}

void TBoton_Forma::leaveEvent(QEvent* Evento) {
    QAbstractButton::leaveEvent(Evento);
    Guardar(this, [this] { emit Raton_Sale(); });
}

void TBoton_Forma::changeEvent(QEvent* Evento) {
    QAbstractButton::changeEvent(Evento);
    if (Evento->type() == QEvent::PaletteChange && Cara_Del_Tema) {
        Color_Cara = palette().color(QPalette::Button);
    }
}

void TBoton_Forma::Pintar() {
    QPainter Pintor(this);
    Pintor.fillRect(rect(), Color_Cara);
    const bool Hundido = isDown();
    Pintar_Borde(Pintor, Hundido);
    if (Lugar_Glifo == TLugar_Glifo::Derecha) {
        Pintar_En_Fila(Pintor, Hundido ? 1 : 0);
    } else {
        Pintar_Contenido(Pintor, Hundido ? 1 : 0);
    }
}

// Borde de dos líneas: exterior claro/negro, interior medio claro/gris oscuro.
void TBoton_Forma::Pintar_Borde(QPainter& Pintor, bool Hundido) const {
    const QPalette& Colores = palette();
    const QColor Claro_Fuera = Colores.color(QPalette::Light);
    const QColor Claro_Dentro = Colores.color(QPalette::Midlight);
    const QColor Oscuro_Fuera = Colores.color(QPalette::Shadow);
    const QColor Oscuro_Dentro = Colores.color(QPalette::Dark);
    const QColor& Arriba_Fuera = Hundido ? Oscuro_Fuera : Claro_Fuera;
    const QColor& Arriba_Dentro = Hundido ? Oscuro_Dentro : Claro_Dentro;
    const QColor& Abajo_Fuera = Hundido ? Claro_Fuera : Oscuro_Fuera;
    const QColor& Abajo_Dentro = Hundido ? Claro_Dentro : Oscuro_Dentro;

    const QRect Marco = rect();
    for (int Linea = 0; Linea < 2; ++Linea) {
        const QRect R = Marco.adjusted(Linea, Linea, -Linea, -Linea);
        const QColor& Arriba = Linea == 0 ? Arriba_Fuera : Arriba_Dentro;
        const QColor& Abajo = Linea == 0 ? Abajo_Fuera : Abajo_Dentro;
        Pintar_Tramo(Pintor, R.topLeft(), R.topRight() - QPoint(1, 0), Arriba);
        Pintar_Tramo(Pintor, R.topLeft(), R.bottomLeft() - QPoint(0, 1), Arriba);
        Pintar_Tramo(Pintor, R.bottomLeft(), R.bottomRight(), Abajo);
        Pintar_Tramo(Pintor, R.topRight(), R.bottomRight(), Abajo);
    }
}

// El del tema sobre su cara normal; sobre el azul claro del ratón encima, con un tema oscuro,
// el que se lea en ese azul.
QColor TBoton_Forma::Color_Titulo() const {
    return Color_Legible(palette().color(QPalette::ButtonText), Color_Cara);
}

void TBoton_Forma::Pintar_Contenido(QPainter& Pintor, int Desplazamiento) const {
    const QString Texto = text();
    const QSize Tam_Texto =
        Texto.isEmpty() ? QSize() : fontMetrics().size(Qt::TextShowMnemonic, Texto);
    const int Alto_Glifo = Glifo.isNull() ? 0 : Lado_Glifo;
    const int Hueco = (!Glifo.isNull() && !Texto.isEmpty()) ? Separacion_Glifo : 0;
    const int Alto_Total = Alto_Glifo + Hueco + Tam_Texto.height();
    int Arriba = (height() - Alto_Total) / 2 + Desplazamiento;

    if (!Glifo.isNull()) {
        Pintor.drawPixmap((width() - Lado_Glifo) / 2 + Desplazamiento, Arriba, Glifo);
        Arriba += Lado_Glifo + Hueco;
    }
    if (!Texto.isEmpty()) {
        Pintor.setPen(Color_Titulo());
        const QRect Zona(Desplazamiento, Arriba, width(), Tam_Texto.height());
        Pintor.drawText(Zona, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, Texto);
    }
}

// Título y, a su derecha, el glifo, centrados los dos en el botón.
void TBoton_Forma::Pintar_En_Fila(QPainter& Pintor, int Desplazamiento) const {
    const QString Texto = text();
    const int Ancho_Texto =
        Texto.isEmpty() ? 0 : fontMetrics().size(Qt::TextShowMnemonic, Texto).width();
    const int Ancho_Glifo = Glifo.isNull() ? 0 : Lado_Glifo;
    const int Hueco = (!Glifo.isNull() && !Texto.isEmpty()) ? Separacion_Glifo : 0;
    int Izquierda = (width() - (Ancho_Texto + Hueco + Ancho_Glifo)) / 2 + Desplazamiento;

    if (!Texto.isEmpty()) {
        Pintor.setPen(Color_Titulo());
        const QRect Zona(Izquierda, Desplazamiento, Ancho_Texto, height());
        Pintor.drawText(Zona, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, Texto);
        Izquierda += Ancho_Texto + Hueco;
    }
    if (!Glifo.isNull()) {
        Pintor.drawPixmap(Izquierda, (height() - Lado_Glifo) / 2 + Desplazamiento, Glifo);
    }
}
