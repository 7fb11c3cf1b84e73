#include "Marco_Exterior.h"

#include "Aspecto.h"

#include <QWidget>
#include <algorithm>

namespace {

constexpr int Borde_Supuesto = 4;
constexpr int Titulo_Supuesto = 20;

} // namespace

QSize TMarco_Exterior::Cliente_Supuesto() const {
    return Exterior - QSize(2 * Borde_Supuesto, 2 * Borde_Supuesto + Titulo_Supuesto);
}

bool TMarco_Exterior::Enmarcada(const QWidget& Ventana) {
    return !Marco_De(Ventana).isNull();
}

bool TMarco_Exterior::Ajustar(QWidget& Ventana) {
    const QMargins Marco = Marco_De(Ventana);
    // Mientras el gestor vuelve a enmarcar la ventana, Qt puede dar un marco sin sentido
    // (negativo, o más ancho que la cuarta parte de la ventana): se espera al siguiente.
    const int Tope = std::min(Exterior.width(), Exterior.height()) / 4;
    const bool Posible =
        std::min({Marco.left(), Marco.top(), Marco.right(), Marco.bottom()}) >= 0 &&
        std::max({Marco.left(), Marco.top(), Marco.right(), Marco.bottom()}) <= Tope;
    if (!Posible || Marco.isNull() || Marco == Marco_Ajustado) {
        return false;
    }
    Marco_Ajustado = Marco;
    Ventana.resize(Exterior.shrunkBy(Marco));
    return true;
}
