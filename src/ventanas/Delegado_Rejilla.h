#pragma once

#include <QStyledItemDelegate>

// Pinta las celdas de la rejilla como texto plano de una línea, recortado a la celda, con la
// letra, el color y la alineación del modelo, a 2 píxeles del borde; la selección en los
// colores de resaltado del sistema. Más barato que el pintado general de Qt, que prepara un
// trazado de texto completo por celda.
class TDelegado_Rejilla final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
               const QModelIndex& Indice) const override;
};
