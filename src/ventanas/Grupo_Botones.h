#pragma once

#include <QWidget>

class QVBoxLayout;
class TBoton_Forma;

// Columna de botones de forma apilados desde arriba, separados 1 píxel, de 40 de ancho.
// Cada botón lleva su glifo, sin título, y su pista como ayuda emergente.
class TGrupo_Botones final : public QWidget {
public:
    static constexpr int Ancho = 40;

    TGrupo_Botones(QWidget* Padre, const QString& Nombre);

    TBoton_Forma* Agregar(const QString& Nombre, const QString& Glifo, const QString& Pista,
                          int Alto);

private:
    QVBoxLayout* Columna;
};
