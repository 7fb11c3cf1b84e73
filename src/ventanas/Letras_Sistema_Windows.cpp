#include "Aspecto.h"
#include "Letras_Sistema.h"

#include <QtGlobal>

namespace {

// MS Sans Serif es de mapa de bits y Qt lo mide por la altura de su celda, que incluye el
// espacio de los acentos: la de 8 puntos tiene 13 píxeles y la de 10, 16. Pedir el cuerpo (11
// o 13) daría la de 8 puntos para las dos.
int Alto_Celda_MS_Sans_Serif(int Puntos) {
    return qRound(Pixeles_De_Puntos(Puntos) * 1.2);
}

} // namespace

QFont Fuente_Ventanas(int Puntos, bool Negrita) {
    return Fuente_Pixeles(QStringLiteral("MS Sans Serif"), Alto_Celda_MS_Sans_Serif(Puntos),
                          Negrita);
}

QFont Fuente_Rejilla(int Puntos) {
    return Fuente_Pixeles(QStringLiteral("Tahoma"), Pixeles_De_Puntos(Puntos), false);
}
