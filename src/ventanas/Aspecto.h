#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>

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

// Contraste entre dos colores como lo mide WCAG 2: de 1 (iguales) a 21 (negro y blanco).
double Contraste(const QColor& Uno, const QColor& Otro);

// El contraste que necesita un texto con su fondo para leerse bien.
inline constexpr double Contraste_Legible = 4.5;

// El color Preferido si da con Otro un contraste legible; si no, el negro o el blanco, el que
// más contraste dé. Un texto de color fijo elige así su fondo, y un fondo fijo su texto: con
// un tema oscuro del escritorio, lo fijo sigue leyéndose.
QColor Color_Legible(const QColor& Preferido, const QColor& Otro);

// El marco que el sistema de ventanas pone ahora a la ventana (nulo si aún no la enmarcó). Se
// pregunta cada vez: el que guarda el QWidget solo se renueva cuando la ventana se mueve.
QMargins Marco_De(const QWidget& Ventana);

// Centra la ventana, con el Marco dado o con el que sabe Qt, en el área útil de su pantalla (o
// de la principal).
void Centrar_En_Pantalla(QWidget& Ventana, QMargins Marco);
void Centrar_En_Pantalla(QWidget& Ventana);
