#pragma once

#include <QMargins>
#include <QSize>
#include <optional>

class QWidget;

// El tamaño exterior, marco incluido, que ha de tener una ventana. El marco lo dice el sistema
// de ventanas (Aviso_Marco.h); mientras no lo dice se supone uno de 4 píxeles por lado y una
// barra de título de 20. Sin gestor de ventanas no hay marco y el cliente se queda con el tamaño
// supuesto.
class TMarco_Exterior {
public:
    explicit TMarco_Exterior(QSize Exterior) : Exterior(Exterior) {}

    // El cliente para el marco supuesto.
    QSize Cliente_Supuesto() const;

    // Al mostrarse la Ventana (ya creada y con sus pistas, aún no en la pantalla): con el marco
    // que dará el sistema de ventanas, si ya lo sabe, el exterior exacto; y centrada. Después
    // la ajusta cada vez que el sistema de ventanas publica su marco.
    void Mostrar(QWidget& Ventana);

    // Con el Marco que da el sistema de ventanas, si es otro que el último ajustado, el cliente
    // que deja el exterior exacto, y la ventana centrada con él. El mismo marco otra vez no la
    // cambia ni la mueve. Un marco sin sentido (más ancho que la cuarta parte de la ventana) no
    // se toma. Verdadero si la cambió.
    bool Ajustar(QWidget& Ventana, QMargins Marco);

private:
    void Centrar(QWidget& Ventana) const;

    QSize Exterior;
    std::optional<QMargins> Marco_Ajustado;
    bool Vigilada = false;
};
