#include "Aplicacion.h"

#include <QApplication>
#include <QIcon>

QIcon Icono_Programa() {
    QIcon Icono;
    for (const int Lado : {16, 32, 48, 64, 128, 256}) {
        Icono.addFile(QStringLiteral(":/icono/consultacedulas_%1.png").arg(Lado),
                      QSize(Lado, Lado));
    }
    return Icono;
}

void Preparar_Aplicacion(QApplication& Aplicacion) {
    QCoreApplication::setApplicationName(QString::fromLatin1(Nombre_Aplicacion));
    Aplicacion.setDesktopFileName(QString::fromLatin1(Entrada_Escritorio));
    Aplicacion.setWindowIcon(QIcon::fromTheme(QStringLiteral("consultacedulas"), Icono_Programa()));
}
