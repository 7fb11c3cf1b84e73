#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Un PNG de los recursos, leído con el lector de PNG de Qt y sin preguntar a los complementos de
// formatos de imagen: cargarlos todos para saber si alguno lo quiere leer costaría más que leerlo.
QImage Leer_Png(const QString& Ruta);

// Un dibujo de los recursos, dado sin extensión (":/glifos/primera"), para una pantalla de la
// escala dada: el PNG de 1× hasta escala 1 y el de 2× por encima, reducido o ampliado con
// suavizado cuando la escala no es 1 ni 2. Su tamaño lógico es el del PNG de 1×. Cada dibujo se
// carga una vez por escala y proceso; después sale de la caché de Qt.
QPixmap Cargar_Dibujo(const QString& Recurso, qreal Escala);
