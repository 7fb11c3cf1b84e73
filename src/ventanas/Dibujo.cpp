/*
 * Loads PNG drawings as pixmaps for a screen scale, sharing results through Qt's pixmap cache
 * under a key of name and scale.
 */
#include "Dibujo.h"

#include <QImageReader>
#include <QPixmapCache>

QImage Leer_Png(const QString& Ruta) {
    QImageReader Lector(Ruta, "png");
    Lector.setAutoDetectImageFormat(false);
    return Lector.read();
}

QPixmap Cargar_Dibujo(const QString& Recurso, qreal Escala) {
    const QString Clave = QStringLiteral("dibujo:%1@%2").arg(Recurso).arg(Escala);
    QPixmap Dibujo;
    if (QPixmapCache::find(Clave, &Dibujo)) {
        return Dibujo;
    }
    const int Escala_Png = Escala > 1 ? 2 : 1;
    QImage Imagen = Leer_Png(Escala_Png == 1 ? Recurso + QStringLiteral(".png")
                                             : Recurso + QStringLiteral("@2x.png"));
    if (Escala != Escala_Png && !Imagen.isNull()) {
        // At scale 1.5, a 96×96 "@2x" image is logically 48×48 and becomes 72×72 pixels; the ratio
        // set below makes it measure 48×48 again.
        const QSize Logico = Imagen.size() / Escala_Png;
        Imagen = Imagen.scaled(Logico * Escala, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    Imagen.setDevicePixelRatio(Escala);
    Dibujo = QPixmap::fromImage(Imagen);
    QPixmapCache::insert(Clave, Dibujo);
    return Dibujo;
}
