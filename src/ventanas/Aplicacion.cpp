#include "Aplicacion.h"

#include <QApplication>
#include <QIcon>

void Preparar_Aplicacion(QApplication& Aplicacion) {
    Aplicacion.setDesktopFileName(QString::fromLatin1(Entrada_Escritorio));
    Aplicacion.setWindowIcon(QIcon::fromTheme(QStringLiteral("consultacedulas"),
                                              QIcon(QStringLiteral(":/consultacedulas.svg"))));
}
