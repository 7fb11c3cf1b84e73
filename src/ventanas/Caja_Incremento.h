#pragma once

#include <QSpinBox>
#include <cstdint>

// Caja de enteros que se lee "tal como está escrita": admite cualquier entero mientras se
// escribe (0, negativos o más que el máximo) y solo lo lleva al intervalo cuando el foco del
// teclado pasa a otro control. Las flechas avanzan de uno en uno dentro del intervalo.
class TCaja_Incremento final : public QSpinBox {
public:
    TCaja_Incremento(QWidget* Padre, const QString& Nombre);

    // El entero escrito, tal cual; 1 si el texto no es un entero (la caja vacía incluida).
    std::int32_t Valor_Escrito() const;

protected:
    QValidator::State validate(QString& Texto, int& Posicion) const override;
    int valueFromText(const QString& Texto) const override;
    void focusOutEvent(QFocusEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
};
