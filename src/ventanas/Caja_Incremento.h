#pragma once

#include <QSpinBox>
#include <cstdint>

// Caja de enteros que se lee "tal como está escrita": acepta las teclas de una caja de números
// (cifras, signos y blancos) y guarda lo escrito, sea o no un entero de 32 bits. Solo lleva un
// entero fuera del intervalo a 1 … 100000 cuando el foco del teclado pasa a otro control de la
// misma ventana; no cuando la ventana deja de ser la activa. Las flechas suman o restan uno al
// entero que guarda y llevan el resultado al intervalo.
class TCaja_Incremento final : public QSpinBox {
public:
    TCaja_Incremento(QWidget* Padre, const QString& Nombre);

    // El entero escrito, tal cual; 1 si el texto no es un entero (la caja vacía incluida).
    std::int32_t Valor_Escrito() const;

    void stepBy(int Pasos) override;

protected:
    QValidator::State validate(QString& Texto, int& Posicion) const override;
    int valueFromText(const QString& Texto) const override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
};
