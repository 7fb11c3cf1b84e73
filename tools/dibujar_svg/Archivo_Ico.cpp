/*
 * Packs square images into an in-memory Windows icon. The images are encoded as PNG first, because
 * each directory entry needs the size and position of its data before any of that data is
 * appended. An empty list yields just the six-byte header.
 */
#include "Archivo_Ico.h"

#include <QBuffer>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr int Lado_Maximo = 256;
constexpr int Bytes_Cabecera = 6;
constexpr int Bytes_Entrada = 16;

// Low byte first, as the icon format requires: 0x0120 goes out as 20 01. Poner_32 relies on this
// by sending its low half first.
void Poner_16(QByteArray& Bytes, std::uint16_t Valor) {
    Bytes.append(char(Valor & 0xFF));
    Bytes.append(char(Valor >> 8));
}

void Poner_32(QByteArray& Bytes, std::uint32_t Valor) {
    Poner_16(Bytes, std::uint16_t(Valor & 0xFFFF));
    Poner_16(Bytes, std::uint16_t(Valor >> 16));
}

QByteArray Png_De(const QImage& Imagen) {
    if (Imagen.width() != Imagen.height() || Imagen.width() < 1 || Imagen.width() > Lado_Maximo) {
        throw std::invalid_argument("un icono ha de ser cuadrado, de 1 a 256 píxeles de lado");
    }
    QByteArray Png;
    QBuffer Bufer(&Png);
    Bufer.open(QIODevice::WriteOnly);
    Imagen.convertToFormat(QImage::Format_ARGB32).save(&Bufer, "PNG");
    return Png;
}

} // namespace

// Cabecera (reservado 0, tipo 1 = icono, cantidad), una entrada de 16 bytes por imagen y,
// detrás, los PNG. Un lado de 256 se escribe como 0.
QByteArray Archivo_Ico(const std::vector<QImage>& Imagenes) {
    std::vector<QByteArray> Pngs;
    for (const QImage& Imagen : Imagenes) {
        Pngs.push_back(Png_De(Imagen));
    }
    QByteArray Bytes;
    Poner_16(Bytes, 0);
    Poner_16(Bytes, 1);
    Poner_16(Bytes, std::uint16_t(Pngs.size()));
    // Offsets count from the start of the file, past the header and all entries. With two images
    // the first PNG starts at 6 + 16 * 2 = 38; if it takes 500 bytes, the second starts at 538.
    std::uint32_t Desplazamiento = Bytes_Cabecera + Bytes_Entrada * std::uint32_t(Pngs.size());
    for (std::size_t I = 0; I < Pngs.size(); ++I) {
        // The field is one byte wide, so 256 % 256 gives the 0 that stands for 256, while 48 stays
        // 48.
        const auto Lado = char(Imagenes[I].width() % Lado_Maximo);
        Bytes.append(Lado);
        Bytes.append(Lado);
        Bytes.append(char(0)); // colores de la paleta: ninguna
        Bytes.append(char(0));
        Poner_16(Bytes, 1);  // planos
        Poner_16(Bytes, 32); // bits por píxel
        Poner_32(Bytes, std::uint32_t(Pngs[I].size()));
        Poner_32(Bytes, Desplazamiento);
        Desplazamiento += std::uint32_t(Pngs[I].size());
    }
    for (const QByteArray& Png : Pngs) {
        Bytes.append(Png);
    }
    return Bytes;
}
