#pragma once

#include <QValidator>

// Validador de la caja de búsqueda: de un texto pegado que trae tabuladores o varias líneas
// (filas copiadas de la rejilla o de una hoja de cálculo) queda solo lo anterior al primero de
// ellos, la primera celda. Lo que se teclea nunca los lleva, y pasa tal cual.
class TPegado_Busqueda final : public QValidator {
public:
    explicit TPegado_Busqueda(QObject* Padre);

    State validate(QString& Texto, int& Posicion) const override;
};
