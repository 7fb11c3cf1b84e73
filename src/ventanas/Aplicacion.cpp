#include "Aplicacion.h"

#include "Dibujo.h"
#include "Letras_Sistema.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr std::array<int, 6> Lados_Icono{16, 32, 48, 64, 128, 256};

// El icono del programa, que lee cada lado cuando se le pide, no antes: pintar las ventanas no
// necesita ninguno, y el sistema de ventanas pide los que usa (con X11, todos al mostrar la
// ventana, para publicarlos al escritorio).
class TIcono_Programa final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new TIcono_Programa(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> Tamanos;
        for (const int Lado : Lados_Icono) {
            Tamanos.append(QSize(Lado, Lado));
        }
        return Tamanos;
    }

    // El lado menor que llega al pedido (o el mayor, si ninguno llega), reducido al pedido.
    QSize actualSize(const QSize& Pedido, QIcon::Mode, QIcon::State) override {
        const int Lado = std::min({Pedido.width(), Pedido.height(), Lados_Icono.back()});
        return {Lado, Lado};
    }

    QPixmap pixmap(const QSize& Pedido, QIcon::Mode Modo, QIcon::State Estado) override {
        const QSize Tamano = actualSize(Pedido, Modo, Estado);
        if (Tamano.isEmpty()) {
            return {};
        }
        const int* Lado = std::lower_bound(Lados_Icono.begin(), Lados_Icono.end(), Tamano.width());
        const QPixmap& Dibujo = Leido(Lado == Lados_Icono.end() ? Lados_Icono.back() : *Lado);
        return Dibujo.size() == Tamano
                   ? Dibujo
                   : Dibujo.scaled(Tamano, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* Pintor, const QRect& Zona, QIcon::Mode Modo,
               QIcon::State Estado) override {
        const qreal Escala = Pintor->device()->devicePixelRatio();
        Pintor->drawPixmap(Zona, pixmap(Zona.size() * Escala, Modo, Estado));
    }

private:
    const QPixmap& Leido(int Lado) {
        QPixmap& Dibujo = Leidos[Lado];
        if (Dibujo.isNull()) {
            Dibujo = QPixmap::fromImage(
                Leer_Png(QStringLiteral(":/icono/consultacedulas_%1.png").arg(Lado)));
        }
        return Dibujo;
    }

    std::map<int, QPixmap> Leidos;
};

} // namespace

QIcon Icono_Programa() {
    return QIcon(new TIcono_Programa);
}

void Preparar_Aplicacion(QApplication& Aplicacion) {
    // La letra de las ventanas es también la de la aplicación (pistas y cuadros incluidos): un
    // control que mide su texto antes de tomar la de su ventana no hace cargar otra.
    QApplication::setFont(Fuente_Ventanas(8));
    QCoreApplication::setApplicationName(QString::fromLatin1(Nombre_Aplicacion));
    Aplicacion.setDesktopFileName(QString::fromLatin1(Entrada_Escritorio));
    Aplicacion.setWindowIcon(QIcon::fromTheme(QStringLiteral("consultacedulas"), Icono_Programa()));
}
