#pragma once

#include <QFrame>

// Panel: un área del color de la ventana, con o sin bisel elevado de 1 píxel. Pinta igual que
// un QFrame con el marco que se le ponga.
class TPanel final : public QFrame {
public:
    enum class TBisel { Ninguno, Elevado };

    TPanel(QWidget* Padre, const QString& Nombre, TBisel Bisel);

protected:
    void paintEvent(QPaintEvent* Evento) override;
};
