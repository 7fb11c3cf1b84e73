// Dibuja un SVG en PNG o en un icono .ico de Windows.
// Uso: dibujar_svg ORIGEN.svg DESTINO.png TAMAÑO
//      dibujar_svg ORIGEN.svg DESTINO.ico LADO...
// TAMAÑO es LADO, ANCHOxALTO o @Nx (N veces el tamaño propio del dibujo).
#include "Archivo_Ico.h"
#include "Dibujo_Svg.h"

#include <QFile>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Lado_Maximo = 4096;

// The whole text has to be a number from 1 to 4096. Comparing Fin with the end rejects trailing
// characters, so "12a" fails even though from_chars reads 12; empty text fails through Error.
int Leer_Numero(std::string_view Texto) {
    int Numero = 0;
    const auto [Fin, Error] = std::from_chars(Texto.data(), Texto.data() + Texto.size(), Numero);
    if (Error != std::errc{} || Fin != Texto.data() + Texto.size() || Numero <= 0 ||
        Numero > Lado_Maximo) {
        throw std::invalid_argument("tamaño no válido: " + std::string(Texto));
    }
    return Numero;
}

QSize Leer_Tamano(std::string_view Texto, const QString& Origen) {
    // This form has to be tested before looking for 'x', since "@2x" contains one too. Dropping
    // the first and last characters leaves "2"; "@x" leaves empty text, which Leer_Numero rejects.
    if (Texto.starts_with('@') && Texto.ends_with('x')) {
        return Tamano_Svg(Origen, Leer_Numero(Texto.substr(1, Texto.size() - 2)));
    }
    const auto Equis = Texto.find('x');
    if (Equis == std::string_view::npos) {
        const int Lado = Leer_Numero(Texto);
        return {Lado, Lado};
    }
    // "640x480" splits at index 3 into 640 and 480. Only the first 'x' separates, so "10x20x30"
    // fails when "20x30" is read as a number.
    return {Leer_Numero(Texto.substr(0, Equis)), Leer_Numero(Texto.substr(Equis + 1))};
}

void Escribir(const QString& Destino, const QByteArray& Bytes) {
    QFile Archivo(Destino);
    // QFile buffers its writes, so a full disk may only show up in flush; checking it here turns
    // that into an error instead of a silent loss.
    if (!Archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        Archivo.write(Bytes) != Bytes.size() || !Archivo.flush()) {
        throw std::runtime_error("no se pudo escribir " + Destino.toStdString());
    }
}

void Dibujar(const std::vector<std::string_view>& Argumentos) {
    const QString Origen = QString::fromLocal8Bit(Argumentos[0]);
    const QString Destino = QString::fromLocal8Bit(Argumentos[1]);
    if (Destino.endsWith(QStringLiteral(".ico"))) {
        std::vector<QImage> Imagenes;
        // Every image is drawn and encoded before Escribir truncates the destination, so a bad
        // side leaves an existing icon untouched. Leer_Numero accepts up to 4096, but Archivo_Ico
        // throws above 256.
        for (std::size_t I = 2; I < Argumentos.size(); ++I) {
            const int Lado = Leer_Numero(Argumentos[I]);
            Imagenes.push_back(Dibujar_Svg(Origen, {Lado, Lado}));
        }
        Escribir(Destino, Archivo_Ico(Imagenes));
        return;
    }
    if (Argumentos.size() != 3) {
        throw std::invalid_argument("un PNG lleva un solo tamaño");
    }
    const QImage Imagen = Dibujar_Svg(Origen, Leer_Tamano(Argumentos[2], Origen));
    if (!Imagen.save(Destino, "PNG")) {
        throw std::runtime_error("no se pudo escribir " + Destino.toStdString());
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // The program name plus three arguments is the minimum, which lets Dibujar index the origin
    // and destination unchecked and guarantees at least one size.
    if (argc < 4) {
        std::fputs("Uso: dibujar_svg ORIGEN.svg DESTINO.png TAMAÑO\n"
                   "     dibujar_svg ORIGEN.svg DESTINO.ico LADO...\n"
                   "TAMAÑO: LADO, ANCHOxALTO o @Nx (N veces el tamaño propio del dibujo)\n",
                   stderr);
        return 2;
    }
    try {
        Dibujar({argv + 1, argv + argc});
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "dibujar_svg: %s\n", Error.what());
        return 1;
    }
    return 0;
}
