/*
 * Sizes a window so that its frame plus client area equals a wanted outer size, and keeps it
 * centred. Frame margins reach Ajustar both from a direct request in Mostrar and from a callback
 * that may run later; the last accepted margins are remembered and reused for centring.
 */
#include "Marco_Exterior.h"

#include "Aspecto.h"
#include "Aviso_Marco.h"
#include "Guardia.h"

#include <QWidget>
#include <algorithm>

namespace {

constexpr int Borde_Supuesto = 4;
constexpr int Titulo_Supuesto = 20;

} // namespace

// An outer size of 400 × 300 gives 392 × 272: 8 off the width, 28 off the height.
QSize TMarco_Exterior::Cliente_Supuesto() const {
    return Exterior - QSize(2 * Borde_Supuesto, 2 * Borde_Supuesto + Titulo_Supuesto);
}

void TMarco_Exterior::Mostrar(QWidget& Ventana) {
    // The flag keeps a second showing from registering another callback.
    if (!Vigilada) {
        Vigilada = true;
        Avisar_Al_Enmarcar(Ventana, [this, &Ventana](QMargins Marco) {
            Guardar(&Ventana, [this, &Ventana, Marco] { Ajustar(Ventana, Marco); });
        });
    }
    const std::optional<QMargins> Marco = Pedir_Marco(Ventana);
    // Ajustar also returns false for an unchanged frame, so a window shown again is still centred,
    // with the margins already stored.
    if (!Marco || !Ajustar(Ventana, *Marco)) {
        Centrar(Ventana);
    }
}

bool TMarco_Exterior::Ajustar(QWidget& Ventana, QMargins Marco) {
    const int Tope = std::min(Exterior.width(), Exterior.height()) / 4;
    const bool Posible =
        std::max({Marco.left(), Marco.top(), Marco.right(), Marco.bottom()}) <= Tope;
    // The empty optional equals no margins, so a first frame of zeros is accepted too.
    if (!Posible || Marco == Marco_Ajustado) {
        return false;
    }
    // Stored before centring, because Centrar reads it.
    Marco_Ajustado = Marco;
    Ventana.resize(Exterior.shrunkBy(Marco));
    Centrar(Ventana);
    return true;
}

void TMarco_Exterior::Centrar(QWidget& Ventana) const {
    Centrar_En_Pantalla(Ventana, Marco_Ajustado.value_or(QMargins()));
}
