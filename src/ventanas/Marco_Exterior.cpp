#include "Marco_Exterior.h"

#include <QWidget>

namespace {

constexpr int Borde_Supuesto = 4;
constexpr int Titulo_Supuesto = 20;

QMargins Marco_De(const QWidget& Ventana) {
    const QRect Fuera = Ventana.frameGeometry();
    const QRect Dentro = Ventana.geometry();
    return {Dentro.left() - Fuera.left(), Dentro.top() - Fuera.top(),
            Fuera.right() - Dentro.right(), Fuera.bottom() - Dentro.bottom()};
}

} // namespace

QSize TMarco_Exterior::Cliente_Supuesto() const {
    return Exterior - QSize(2 * Borde_Supuesto, 2 * Borde_Supuesto + Titulo_Supuesto);
}

bool TMarco_Exterior::Enmarcada(const QWidget& Ventana) {
    return !Marco_De(Ventana).isNull();
}

bool TMarco_Exterior::Ajustar(QWidget& Ventana) {
    const QMargins Marco = Marco_De(Ventana);
    if (Marco.isNull() || Marco == Marco_Ajustado) {
        return false;
    }
    Marco_Ajustado = Marco;
    Ventana.resize(Exterior.shrunkBy(Marco));
    return true;
}
