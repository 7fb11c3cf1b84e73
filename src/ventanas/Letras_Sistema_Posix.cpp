/*
 * Builds both fonts from Liberation Sans; the grid gets the non-bold window font.
 */
#include "Aspecto.h"
#include "Letras_Sistema.h"

QFont Fuente_Ventanas(int Puntos, bool Negrita) {
    return Fuente_Pixeles(QStringLiteral("Liberation Sans"), Pixeles_De_Puntos(Puntos), Negrita);
}

QFont Fuente_Rejilla(int Puntos) {
    return Fuente_Ventanas(Puntos);
}
