#include "Unidad_Acerca.h"

TForma_Acerca::TForma_Acerca(QWidget* Padre) : QDialog(Padre) {
    setObjectName(QStringLiteral("Forma_Acerca"));
}
