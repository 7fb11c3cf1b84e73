#include "Aspecto.h"
#include "Aviso_Marco.h"

#include <QWidget>

// En Windows el marco sale del estilo de la ventana y Qt lo sabe desde que la crea.
std::optional<QMargins> Pedir_Marco(QWidget& Ventana) {
    const QMargins Marco = Marco_De(Ventana);
    return Marco.isNull() ? std::nullopt : std::optional<QMargins>(Marco);
}

void Avisar_Al_Enmarcar(QWidget&, std::function<void(QMargins)>) {}
