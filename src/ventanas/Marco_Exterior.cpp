#include "Marco_Exterior.h"

#include <QWidget>

namespace {

constexpr int Borde_Supuesto = 4;
constexpr int Titulo_Supuesto = 20;

} // namespace

QSize TMarco_Exterior::Cliente_Supuesto() const {
    return Exterior - QSize(2 * Borde_Supuesto, 2 * Borde_Supuesto + Titulo_Supuesto);
}

bool TMarco_Exterior::Ajustar(QWidget& Ventana) {
    const QRect Fuera = Ventana.frameGeometry();
    const QRect Dentro = Ventana.geometry();
    const QMargins Marco(Dentro.left() - Fuera.left(), Dentro.top() - Fuera.top(),
                         Fuera.right() - Dentro.right(), Fuera.bottom() - Dentro.bottom());
    if (Marco.isNull() || Marco == Marco_Ajustado) {
        return false;
    }
    Marco_Ajustado = Marco;
    Ventana.resize(Exterior.shrunkBy(Marco));
    return true;
}
