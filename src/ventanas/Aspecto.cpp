#include "Aspecto.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

int Pixeles_De_Puntos(int Puntos) {
    return qRound(Puntos * 96 / 72.0);
}

QFont Fuente_Pixeles(const QString& Familia, int Pixeles, bool Negrita) {
    QFont Letra(Familia);
    Letra.setPixelSize(Pixeles);
    Letra.setBold(Negrita);
    return Letra;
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
