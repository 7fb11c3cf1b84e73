#include "Aspecto.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int Borde_Marco = 4;
constexpr int Alto_Titulo = 20;

} // namespace

int Pixeles_De_Puntos(int Puntos) {
    return qRound(Puntos * 96 / 72.0);
}

QFont Fuente_Pixeles(const QString& Familia, int Pixeles, bool Negrita) {
    QFont Letra(Familia);
    Letra.setPixelSize(Pixeles);
    Letra.setBold(Negrita);
    return Letra;
}

QSize Tamano_Cliente(QSize Exterior) {
    return Exterior - QSize(2 * Borde_Marco, 2 * Borde_Marco + Alto_Titulo);
}

void Centrar_En_Pantalla(QWidget& Ventana) {
    const QScreen* Pantalla =
        Ventana.screen() ? Ventana.screen() : QGuiApplication::primaryScreen();
    if (Pantalla == nullptr) {
        return;
    }
    QRect Marco = Ventana.frameGeometry();
    Marco.moveCenter(Pantalla->availableGeometry().center());
    Ventana.move(Marco.topLeft());
}
