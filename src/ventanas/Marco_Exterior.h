#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

// El tamaño exterior, marco incluido, que ha de tener una ventana. Antes de que el gestor de
// ventanas la enmarque se supone un marco de 4 píxeles por lado y una barra de título de 20;
// cuando el gestor dice cuál es el suyo, el cliente se ajusta para que el exterior sea exacto.
// Sin gestor de ventanas no hay marco y el cliente se queda con el tamaño supuesto.
class TMarco_Exterior {
public:
    explicit TMarco_Exterior(QSize Exterior) : Exterior(Exterior) {}

    // El cliente para el marco supuesto.
    QSize Cliente_Supuesto() const;

    // Si la ventana tiene un marco distinto del último ajustado, da al cliente el tamaño que
    // deja el exterior exacto con ese marco. Verdadero si lo cambió: hay que centrarla.
    bool Ajustar(QWidget& Ventana);

private:
    QSize Exterior;
    QMargins Marco_Ajustado;
};
