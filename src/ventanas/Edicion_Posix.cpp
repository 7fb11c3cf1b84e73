/*
 * Names the system with a fixed literal; nothing is detected at run time.
 */
#include "Edicion.h"

QString Sistema_Edicion() {
    return QStringLiteral("Linux con Qt 6");
}
