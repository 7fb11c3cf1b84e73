#pragma once

#include <QKeyCombination>
#include <QList>
#include <QObject>

class QWidget;

// Un atajo de teclado de una orden: sus teclas y cómo las nombra un escritorio en español.
struct TAtajo {
    QKeyCombination Teclas;
    const char* Nombre;
};

// Filtro de las cajas de texto de una ventana: les quita las teclas de los atajos de la
// ventana, que si no se quedarían (una caja de una línea usa Ctrl+Inicio y Ctrl+Fin para
// llevar el cursor a un extremo, igual que Inicio y Fin).
class TCesion_Atajos final : public QObject {
public:
    explicit TCesion_Atajos(QObject* Padre);

    void Agregar(QKeyCombination Teclas);
    void Vigilar(QWidget* Caja);

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QList<QKeyCombination> Cedidas;
};
