#pragma once

#include <QLabel>

// Etiqueta de enlace: texto plano de una línea, arriba a la izquierda, sobre un fondo propio,
// con cursor de mano. Avisa cuando el ratón entra y sale, y de un clic: el botón izquierdo
// pulsado y soltado dentro de ella.
class TEtiqueta_Enlace final : public QLabel {
    Q_OBJECT

public:
    TEtiqueta_Enlace(QWidget* Padre, const QString& Nombre);

    void Poner_Colores(const QColor& Fondo, const QColor& Letra);

signals:
    void Raton_Entra();
    void Raton_Sale();
    void Pulsada();

protected:
    void enterEvent(QEnterEvent* Evento) override;
    void leaveEvent(QEvent* Evento) override;
    void mousePressEvent(QMouseEvent* Evento) override;
    void mouseReleaseEvent(QMouseEvent* Evento) override;

private:
    bool Pulsando = false;
};
