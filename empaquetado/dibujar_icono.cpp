// Dibuja un icono SVG en un PNG cuadrado del lado pedido, sobre fondo transparente.
// Uso: dibujar_icono ORIGEN.svg LADO DESTINO.png
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Bounds the memory for the image: at 4 bytes per pixel, 4096 × 4096 takes 64 MiB.
constexpr int Lado_Maximo = 4096;

int Leer_Lado(std::string_view Texto) {
    int Lado = 0;
    const auto [Fin, Error] = std::from_chars(Texto.data(), Texto.data() + Texto.size(), Lado);
    // from_chars stops at the first character that is not a digit, so "64px" would give 64;
    // requiring Fin to be the end of the text rejects it. Empty text and values too big for int
    // set Error.
    if (Error != std::errc{} || Fin != Texto.data() + Texto.size() || Lado <= 0 ||
        Lado > Lado_Maximo) {
        throw std::invalid_argument("lado no válido: " + std::string(Texto));
    }
    return Lado;
}

QImage Dibujar_Icono(const QString& Origen, int Lado) {
    QSvgRenderer Dibujo(Origen);
    if (!Dibujo.isValid()) {
        throw std::runtime_error("no se pudo leer el dibujo " + Origen.toStdString());
    }
    QImage Imagen(Lado, Lado, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so without this the areas the drawing leaves
    // uncovered would hold garbage.
    Imagen.fill(Qt::transparent);
    QPainter Pintor(&Imagen);
    Dibujo.render(&Pintor);
    // Ends painting before the image is handed over to be saved.
    Pintor.end();
    return Imagen;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("Uso: dibujar_icono ORIGEN.svg LADO DESTINO.png\n", stderr);
        return 2;
    }
    try {
        const QString Destino = QString::fromLocal8Bit(argv[3]);
        const QImage Imagen = Dibujar_Icono(QString::fromLocal8Bit(argv[1]), Leer_Lado(argv[2]));
        // save reports failure only through its result, so it is turned into an exception to share
        // the message and exit code 1 below.
        if (!Imagen.save(Destino, "PNG")) {
            throw std::runtime_error("no se pudo escribir " + Destino.toStdString());
        }
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "dibujar_icono: %s\n", Error.what());
        return 1;
    }
    return 0;
}
