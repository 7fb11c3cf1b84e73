#include "Edicion.h"

// Qt 6 funciona en Windows 10 y posteriores, de 64 bits.
QString Sistema_Edicion() {
    return QStringLiteral("Windows 10 y 11 de 64 bits");
}
