/*
 * Cuts the text in place at the first separator and accepts whatever remains, even nothing.
 */
#include "Pegado_Busqueda.h"

#include <algorithm>

TPegado_Busqueda::TPegado_Busqueda(QObject* Padre) : QValidator(Padre) {}

QValidator::State TPegado_Busqueda::validate(QString& Texto, int& Posicion) const {
    const auto Corte = std::find_if(Texto.cbegin(), Texto.cend(), [](QChar Caracter) {
        return Caracter == u'\t' || Caracter == u'\n' || Caracter == u'\r';
    });
    if (Corte != Texto.cend()) {
        const auto Largo = static_cast<int>(Corte - Texto.cbegin());
        Texto.truncate(Largo);
        // A cursor beyond the cut moves to the new end: at 5 in "12", tab, "34", it becomes 2.
        Posicion = std::min(Posicion, Largo);
    }
    return Acceptable;
}
