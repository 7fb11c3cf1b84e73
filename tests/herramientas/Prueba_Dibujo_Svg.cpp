// dibujar_svg: el SVG dibujado a cualquier tamaño y el icono .ico que Qt vuelve a leer.
#include "Archivo_Ico.h"
#include "Carpeta_Temporal.h"
#include "Dibujo_Svg.h"

#include <QBuffer>
#include <QImageReader>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Un cuadro de 10 × 8: la mitad izquierda roja, la derecha transparente.
constexpr const char* Svg_Mitad = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="8"
  viewBox="0 0 10 8"><rect x="0" y="0" width="5" height="8" fill="#ff0000"/></svg>)";

// A square of a single colour, so one pixel is enough to recognise it.
QImage Lleno(int Lado, QColor Color) {
    QImage Imagen(Lado, Lado, QImage::Format_ARGB32);
    Imagen.fill(Color);
    return Imagen;
}

} // namespace

TEST(Dibujo_Svg, Llena_La_Imagen_Al_Tamano_Pedido) {
    const TCarpeta_Temporal Carpeta;
    const std::string Ruta = Carpeta.Ruta("mitad.svg");
    // The temporary stream closes here, so the file is complete before it is drawn.
    std::ofstream(Ruta) << Svg_Mitad;
    const QString Origen = QString::fromStdString(Ruta);

    // The second argument is a scale: 10 × 8 by 2 gives 20 × 16.
    EXPECT_EQ(Tamano_Svg(Origen, 2), QSize(20, 16));
    for (const QSize Tamano : {QSize(10, 8), QSize(40, 32)}) {
        const QImage Imagen = Dibujar_Svg(Origen, Tamano);
        ASSERT_EQ(Imagen.size(), Tamano);
        // Both widths are even, so the edge of the red half falls between two pixels. At width 40,
        // column 19 is the last red one and column 20 the first transparent one, with no blended
        // column between them.
        const int Medio = Tamano.width() / 2;
        EXPECT_EQ(Imagen.pixelColor(0, 0), QColor(255, 0, 0));
        EXPECT_EQ(Imagen.pixelColor(Medio - 1, Tamano.height() - 1), QColor(255, 0, 0));
        EXPECT_EQ(Imagen.pixelColor(Medio, 0).alpha(), 0);
        EXPECT_EQ(Imagen.pixelColor(Tamano.width() - 1, Tamano.height() - 1).alpha(), 0);
    }
    EXPECT_THROW(Dibujar_Svg(QString::fromStdString(Carpeta.Ruta("no_esta.svg")), {8, 8}),
                 std::runtime_error);
}

// Cada imagen en su entrada, con su lado (256 se escribe 0) y sus píxeles.
TEST(Archivo_Ico, Qt_Lee_Cada_Imagen) {
    // The middle image is half transparent, so the comparison also covers the alpha channel. 256
    // is the largest side accepted.
    const std::vector<QImage> Imagenes{Lleno(16, Qt::red), Lleno(48, QColor(0, 128, 255, 128)),
                                       Lleno(256, Qt::green)};
    QByteArray Bytes = Archivo_Ico(Imagenes);
    QBuffer Bufer(&Bytes);
    QImageReader Lector(&Bufer, "ico");
    ASSERT_EQ(Lector.imageCount(), 3);
    for (const QImage& Esperada : Imagenes) {
        // Converted to the format of the originals, so that colours are compared alike whatever
        // format the reader returns.
        const QImage Leida = Lector.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(Leida.size(), Esperada.size());
        EXPECT_EQ(Leida.pixelColor(Leida.width() / 2, Leida.height() / 2),
                  Esperada.pixelColor(0, 0));
        // Moves to the next entry before the next read. After the last image the result is
        // ignored.
        Lector.jumpToNextImage();
    }
}

// One image for each reason: a side of 257 is one too many, 16 × 8 is not square, and a null image
// has no pixels.
TEST(Archivo_Ico, Rechaza_Lo_Que_No_Cabe) {
    for (const QImage& Imagen :
         {Lleno(257, Qt::red), QImage(16, 8, QImage::Format_ARGB32), QImage()}) {
        EXPECT_THROW(Archivo_Ico({Imagen}), std::invalid_argument);
    }
}
