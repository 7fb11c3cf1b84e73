#include "Delegado_Rejilla.h"

#include "Guardia.h"

#include <QPainter>

namespace {

constexpr int Margen_Texto = 2;

void Pintar_Celda(QPainter& Pintor, const QStyleOptionViewItem& Opcion, const QModelIndex& Indice) {
    const bool Seleccionada = Opcion.state & QStyle::State_Selected;
    if (Seleccionada) {
        Pintor.fillRect(Opcion.rect, Opcion.palette.brush(QPalette::Highlight));
    }
    const QString Texto = Indice.data(Qt::DisplayRole).toString();
    if (!Texto.isEmpty()) {
        const QVariant Fuente = Indice.data(Qt::FontRole);
        Pintor.setFont(Fuente.isValid() ? Fuente.value<QFont>() : Opcion.font);
        const QVariant Color = Indice.data(Qt::ForegroundRole);
        Pintor.setPen(Seleccionada      ? Opcion.palette.color(QPalette::HighlightedText)
                      : Color.isValid() ? Color.value<QBrush>().color()
                                        : Opcion.palette.color(QPalette::Text));
        const int Alineacion = Indice.data(Qt::TextAlignmentRole).toInt();
        Pintor.drawText(Opcion.rect.adjusted(Margen_Texto, Margen_Texto, -Margen_Texto, 0),
                        Alineacion | Qt::TextSingleLine, Texto);
    }
}

} // namespace

void TDelegado_Rejilla::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
                              const QModelIndex& Indice) const {
    Guardar(nullptr, [&] {
        Pintor->save();
        Pintar_Celda(*Pintor, Opcion, Indice);
        Pintor->restore();
    });
}
