/*
 * Gives windows and grid the same family on Linux.
 */
#include "Familias_Letra.h"

QString Familia_Ventanas() {
    return QStringLiteral("Liberation Sans");
}

QString Familia_Rejilla() {
    return QStringLiteral("Liberation Sans");
}
