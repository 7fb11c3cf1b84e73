/*
 * Colour, font and placement helpers that keep no state of their own. Color_Legible judges a pair
 * of colours through Contraste, which compares their relative luminances. Centring takes the frame
 * margins from the caller or from Marco_De and places the framed rectangle, not just the contents.
 */
#include "Aspecto.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// Luminancia relativa de WCAG 2: cada componente pasado a lineal y pesado por el ojo.
double Luminancia(const QColor& Color) {
    const auto Lineal = [](double Componente) {
        return Componente <= 0.04045 ? Componente / 12.92
                                     : std::pow((Componente + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Lineal(Color.redF()) + 0.7152 * Lineal(Color.greenF()) +
           0.0722 * Lineal(Color.blueF());
}

} // namespace

double Contraste(const QColor& Uno, const QColor& Otro) {
    const double A = Luminancia(Uno);
    const double B = Luminancia(Otro);
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

QColor Color_Legible(const QColor& Preferido, const QColor& Otro) {
    if (Contraste(Preferido, Otro) >= Contraste_Legible) {
        return Preferido;
    }
    const QColor Negro(Qt::black);
    const QColor Blanco(Qt::white);
    // One of the two always suffices: their contrasts with Otro multiply to 1.05 / 0.05 = 21, so
    // the larger is at least 4.58, above 4.5.
    return Contraste(Negro, Otro) >= Contraste(Blanco, Otro) ? Negro : Blanco;
}

int Pixeles_De_Puntos(int Puntos) {
    // Dividing by 72.0 keeps the fraction for qRound: 11 points give 14.67, hence 15 pixels, not
    // 14.
    return qRound(Puntos * 96 / 72.0);
}

QFont Fuente_Pixeles(const QString& Familia, int Pixeles, bool Negrita) {
    QFont Letra(Familia);
    Letra.setPixelSize(Pixeles);
    Letra.setBold(Negrita);
    return Letra;
}

QMargins Marco_De(const QWidget& Ventana) {
    const QWindow* Nativa = Ventana.windowHandle();
    return Nativa != nullptr ? Nativa->frameMargins() : QMargins();
}

void Centrar_En_Pantalla(QWidget& Ventana) {
    Centrar_En_Pantalla(Ventana, Marco_De(Ventana));
}

void Centrar_En_Pantalla(QWidget& Ventana, QMargins Marco) {
    const QScreen* Pantalla =
        Ventana.screen() ? Ventana.screen() : QGuiApplication::primaryScreen();
    if (Pantalla == nullptr) {
        return;
    }
    QRect Exterior(QPoint(), Ventana.size().grownBy(Marco));
    Exterior.moveCenter(Pantalla->availableGeometry().center());
    // setGeometry expects the area inside the frame, so the outer corner is shifted by the left
    // and top margins.
    Ventana.setGeometry(
        QRect(Exterior.topLeft() + QPoint(Marco.left(), Marco.top()), Ventana.size()));
}
