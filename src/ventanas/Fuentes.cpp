/*
 * Builds a font sized in pixels, independent of the screen's DPI.
 */
#include "Fuentes.h"

QFont Fuente_Pixeles(int Pixeles, bool Negrita) {
    QFont Fuente(QStringLiteral("Liberation Sans"));
    Fuente.setPixelSize(Pixeles);
    Fuente.setBold(Negrita);
    return Fuente;
}
