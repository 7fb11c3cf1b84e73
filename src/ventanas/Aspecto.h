#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// Lo que las dos ventanas comparten de su aspecto.

// Los píxeles de cuerpo de una letra de Puntos puntos a 96 ppp.
int Pixeles_De_Puntos(int Puntos);

// La letra de la Familia, de Pixeles píxeles de alto, en negrita si se pide. Las de las
// ventanas, en Letras_Sistema.h.
QFont Fuente_Pixeles(const QString& Familia, int Pixeles, bool Negrita);

// Color de un botón con el ratón encima, y el granate del contador y de los enlaces.
inline const QColor Color_Encima(56, 176, 222);
inline const QColor Granate(128, 0, 0);
// Las líneas de la rejilla, en la cabecera y en el cuerpo.
inline const QColor Color_Linea_Rejilla(192, 192, 192);

// Centra la ventana, marco incluido, en el área útil de su pantalla (o de la principal).
void Centrar_En_Pantalla(QWidget& Ventana);
