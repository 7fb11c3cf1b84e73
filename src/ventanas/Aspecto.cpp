#include "Aspecto.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int Borde_Marco = 4;
constexpr int Alto_Titulo = 20;

} // namespace

QFont Fuente_Pixeles(int Pixeles, bool Negrita) {
    QFont Fuente(QStringLiteral("Liberation Sans"));
    Fuente.setPixelSize(Pixeles);
    Fuente.setBold(Negrita);
    return Fuente;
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
