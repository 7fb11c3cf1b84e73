#pragma once

#include <QHeaderView>

class QStyleOptionHeader;

// La cabecera de la rejilla (su fila fija): secciones pintadas por el estilo, con la línea de
// la derecha y la de abajo en el plateado de las celdas del cuerpo, no en el gris del estilo.
class TCabecera_Rejilla final : public QHeaderView {
public:
    explicit TCabecera_Rejilla(QWidget* Padre);

    // Donde va el texto de la Seccion que ocupa Lugar: a lo ancho, el rótulo que deja el estilo;
    // a lo alto, la sección sin su línea de abajo. El estilo deja además un margen arriba y abajo
    // que, en una fila de la rejilla, cortaría las letras que bajan de la línea ("g", "f").
    QRect Lugar_Texto(const QRect& Lugar, int Seccion) const;

protected:
    void paintSection(QPainter* Pintor, const QRect& Lugar, int Seccion) const override;

private:
    QStyleOptionHeader Opcion_Seccion(const QRect& Lugar, int Seccion) const;
};
