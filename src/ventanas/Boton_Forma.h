#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

// Botón rectangular de borde en relieve (claro arriba y a la izquierda, oscuro abajo y a la
// derecha; al revés mientras se mantiene pulsado), cara del color que se le dé, glifo de
// 32 × 32 encima del título o a su derecha, el conjunto centrado. Cursor de mano; nunca toma el
// foco del teclado. Un clic cuenta cuando el botón izquierdo se pulsa y se suelta dentro de él.
class TBoton_Forma final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int Lado_Glifo = 32;

    TBoton_Forma(QWidget* Padre, const QString& Nombre);

    // El título se muestra tal cual: un "&" no es un atajo.
    void Poner_Titulo(const QString& Titulo);
    enum class TLugar_Glifo { Encima, Derecha };

    // Glifo de los recursos (Cargar_Dibujo), de 32 × 32, encima del título o a su derecha.
    void Poner_Glifo(const QString& Recurso, TLugar_Glifo Lugar = TLugar_Glifo::Encima);

    // Color de la cara. El del botón del tema sigue al tema cuando este cambia.
    void Poner_Color(const QColor& Color);

signals:
    void Raton_Entra();
    void Raton_Sale();

protected:
    void paintEvent(QPaintEvent* Evento) override;
    void enterEvent(QEnterEvent* Evento) override;
    void leaveEvent(QEvent* Evento) override;
    void changeEvent(QEvent* Evento) override;

private:
    void Pintar();
    void Pintar_Borde(QPainter& Pintor, bool Hundido) const;
    void Pintar_Contenido(QPainter& Pintor, int Desplazamiento) const;
    void Pintar_En_Fila(QPainter& Pintor, int Desplazamiento) const;
    QColor Color_Titulo() const;

    QColor Color_Cara;
    bool Cara_Del_Tema = true;
    QPixmap Glifo;
    TLugar_Glifo Lugar_Glifo = TLugar_Glifo::Encima;
};
