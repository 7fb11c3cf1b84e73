#include "Panel.h"

TPanel::TPanel(QWidget* Padre, const QString& Nombre, TBisel Bisel) : QFrame(Padre) {
    setObjectName(Nombre);
    if (Bisel == TBisel::Elevado) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }
}
