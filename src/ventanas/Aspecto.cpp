#include "Aspecto.h"

#include "Familias_Letra.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int Borde_Marco = 4;
constexpr int Alto_Titulo = 20;

QFont Fuente(const QString& Familia, int Pixeles, bool Negrita) {
    QFont Letra(Familia);
    Letra.setPixelSize(Pixeles);
    Letra.setBold(Negrita);
    return Letra;
}

} // namespace

QFont Fuente_Pixeles(int Pixeles, bool Negrita) {
    return Fuente(Familia_Ventanas(), Pixeles, Negrita);
}

QFont Fuente_Rejilla(int Pixeles) {
    return Fuente(Familia_Rejilla(), Pixeles, false);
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
