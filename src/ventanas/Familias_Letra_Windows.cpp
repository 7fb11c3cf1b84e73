/*
 * Gives windows and grid separate families on Windows.
 */
#include "Familias_Letra.h"

QString Familia_Ventanas() {
    return QStringLiteral("MS Sans Serif");
}

QString Familia_Rejilla() {
    return QStringLiteral("Tahoma");
}
