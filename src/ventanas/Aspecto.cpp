#include "Aspecto.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QFont Fuente_Pixeles(int Pixeles, bool Negrita) {
    QFont Fuente(QStringLiteral("Liberation Sans"));
    Fuente.setPixelSize(Pixeles);
    Fuente.setBold(Negrita);
    return Fuente;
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
