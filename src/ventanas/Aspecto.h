#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// Lo que las dos ventanas comparten de su aspecto.

// Liberation Sans de Pixeles píxeles de alto, en negrita si se pide: la letra de las ventanas.
QFont Fuente_Pixeles(int Pixeles, bool Negrita = false);

// Color de un botón con el ratón encima, y el granate del contador y de los enlaces.
inline const QColor Color_Encima(56, 176, 222);
inline const QColor Granate(128, 0, 0);
// Las líneas de la rejilla, en la cabecera y en el cuerpo.
inline const QColor Color_Linea_Rejilla(192, 192, 192);

// Centra la ventana, marco incluido, en el área útil de su pantalla (o de la principal).
void Centrar_En_Pantalla(QWidget& Ventana);
