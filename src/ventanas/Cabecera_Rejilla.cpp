#include "Cabecera_Rejilla.h"

#include "Aspecto.h"

#include <QPainter>

TCabecera_Rejilla::TCabecera_Rejilla(QWidget* Padre) : QHeaderView(Qt::Horizontal, Padre) {}

// El estilo deja el pintor con un recorte vacío si no lo tenía: se guarda y se repone antes de
// pintar las líneas.
void TCabecera_Rejilla::paintSection(QPainter* Pintor, const QRect& Lugar, int Seccion) const {
    if (!Lugar.isValid()) {
        return;
    }
    Pintor->save();
    QHeaderView::paintSection(Pintor, Lugar, Seccion);
    Pintor->restore();
    Pintor->fillRect(Lugar.right(), Lugar.top(), 1, Lugar.height(), Color_Linea_Rejilla);
    Pintor->fillRect(Lugar.left(), Lugar.bottom(), Lugar.width(), 1, Color_Linea_Rejilla);
}
