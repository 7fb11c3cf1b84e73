#pragma once

#include <QLabel>

// Texto de una línea con borde hundido de 1 píxel y fondo propio. Nunca interpreta marcas.
class TTexto_Estatico final : public QLabel {
public:
    TTexto_Estatico(QWidget* Padre, const QString& Nombre);

    void Poner_Colores(const QColor& Fondo, const QColor& Letra);
};
