#pragma once

#include <QHeaderView>

// La cabecera de la rejilla (su fila fija): secciones pintadas por el estilo, con la línea de
// la derecha y la de abajo en el plateado de las celdas del cuerpo, no en el gris del estilo.
class TCabecera_Rejilla final : public QHeaderView {
public:
    explicit TCabecera_Rejilla(QWidget* Padre);

protected:
    void paintSection(QPainter* Pintor, const QRect& Lugar, int Seccion) const override;
};
