#pragma once

#include <QStyledItemDelegate>

class TModelo_Rejilla;

// Pinta las celdas de la rejilla como texto plano de una línea, recortado a la celda, con la
// letra, el color y la alineación del modelo, a 2 píxeles del borde; la selección en los
// colores de resaltado del sistema. Más barato que el pintado general de Qt, que prepara un
// trazado de texto completo por celda: lee las celdas del modelo tal como se guardan.
class TDelegado_Rejilla final : public QStyledItemDelegate {
public:
    TDelegado_Rejilla(const TModelo_Rejilla& Modelo, QObject* Padre);

    void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
               const QModelIndex& Indice) const override;

private:
    const TModelo_Rejilla& Modelo;
};
