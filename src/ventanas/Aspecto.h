#pragma once

#include <QColor>
#include <QFont>
#include <QSize>

class QWidget;

// Lo que las dos ventanas comparten de su aspecto.

// La letra de las ventanas, de Pixeles píxeles de alto (11 son los 8 puntos de Windows a 96 ppp),
// en negrita si se pide; y la de la rejilla.
QFont Fuente_Pixeles(int Pixeles, bool Negrita = false);
QFont Fuente_Rejilla(int Pixeles);

// Color de un botón con el ratón encima, y el granate del contador y de los enlaces.
inline const QColor Color_Encima(56, 176, 222);
inline const QColor Granate(128, 0, 0);

// El área de cliente de una ventana de tamaño exterior dado: se supone un marco de 4 píxeles
// por lado y una barra de título de 20.
QSize Tamano_Cliente(QSize Exterior);

// Centra la ventana, marco incluido, en el área útil de su pantalla (o de la principal).
void Centrar_En_Pantalla(QWidget& Ventana);
