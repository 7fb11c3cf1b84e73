/*
 * Loads an SVG through Qt and either renders it to an image or reports its scaled default size,
 * with one shared loading check that throws on failure.
 */
#include "Dibujo_Svg.h"

#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

namespace {

void Leer(QSvgRenderer& Dibujo, const QString& Origen) {
    if (!Dibujo.load(Origen) || !Dibujo.isValid()) {
        throw std::runtime_error("no se pudo leer el dibujo " + Origen.toStdString());
    }
}

} // namespace

QImage Dibujar_Svg(const QString& Origen, QSize Tamano) {
    QSvgRenderer Dibujo;
    Leer(Dibujo, Origen);
    QImage Imagen(Tamano, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so whatever the drawing leaves uncovered would
    // otherwise show garbage.
    Imagen.fill(Qt::transparent);
    QPainter Pintor(&Imagen);
    Dibujo.render(&Pintor);
    Pintor.end();
    return Imagen;
}

QSize Tamano_Svg(const QString& Origen, int Escala) {
    QSvgRenderer Dibujo;
    Leer(Dibujo, Origen);
    return Dibujo.defaultSize() * Escala;
}
