/*
 * Stacks fixed-size buttons above a stretch that the constructor adds, so spare height gathers
 * below them.
 */
#include "Grupo_Botones.h"

#include "Boton_Forma.h"

#include <QVBoxLayout>

TGrupo_Botones::TGrupo_Botones(QWidget* Padre, const QString& Nombre)
    : QWidget(Padre), Columna(new QVBoxLayout(this)) {
    setObjectName(Nombre);
    setFixedWidth(Ancho);
    Columna->setContentsMargins(0, 0, 0, 0);
    Columna->setSpacing(1);
    Columna->addStretch();
}

TBoton_Forma* TGrupo_Botones::Agregar(const QString& Nombre, const QString& Glifo,
                                      const QString& Pista, int Alto) {
    auto* Boton = new TBoton_Forma(this, Nombre);
    Boton->setFixedSize(Ancho, Alto);
    Boton->Poner_Glifo(Glifo);
    Boton->setToolTip(Pista);
    Boton->setAccessibleName(Pista);
    // The stretch stays last: with two buttons count() is 3, and the new one goes in at index 2.
    Columna->insertWidget(Columna->count() - 1, Boton);
    return Boton;
}
