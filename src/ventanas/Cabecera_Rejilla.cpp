#include "Cabecera_Rejilla.h"

#include "Aspecto.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <utility>

TCabecera_Rejilla::TCabecera_Rejilla(QWidget* Padre) : QHeaderView(Qt::Horizontal, Padre) {}

QStyleOptionHeader TCabecera_Rejilla::Opcion_Seccion(const QRect& Lugar, int Seccion) const {
    QStyleOptionHeader Opcion;
    initStyleOption(&Opcion);
    initStyleOptionForIndex(&Opcion, Seccion);
    Opcion.rect = Lugar;
    return Opcion;
}

QRect TCabecera_Rejilla::Lugar_Texto(const QRect& Lugar, int Seccion) const {
    const QStyleOptionHeader Opcion = Opcion_Seccion(Lugar, Seccion);
    const QRect Rotulo = style()->subElementRect(QStyle::SE_HeaderLabel, &Opcion, this);
    return {Rotulo.left(), Lugar.top(), Rotulo.width(), Lugar.height() - 1};
}

// La sección, sin texto, y su texto, los dos por el estilo; después, las líneas. El estilo deja
// el pintor con un recorte vacío si no lo tenía: se guarda y se repone antes de cada paso.
void TCabecera_Rejilla::paintSection(QPainter* Pintor, const QRect& Lugar, int Seccion) const {
    if (!Lugar.isValid()) {
        return;
    }
    QStyleOptionHeader Opcion = Opcion_Seccion(Lugar, Seccion);
    const QString Texto = std::exchange(Opcion.text, QString());
    Pintor->save();
    style()->drawControl(QStyle::CE_Header, &Opcion, Pintor, this);
    Pintor->restore();
    Opcion.text = Texto;
    Opcion.rect = Lugar_Texto(Lugar, Seccion);
    Pintor->save();
    style()->drawControl(QStyle::CE_HeaderLabel, &Opcion, Pintor, this);
    Pintor->restore();
    Pintor->fillRect(Lugar.right(), Lugar.top(), 1, Lugar.height(), Color_Linea_Rejilla);
    Pintor->fillRect(Lugar.left(), Lugar.bottom(), Lugar.width(), 1, Color_Linea_Rejilla);
}
