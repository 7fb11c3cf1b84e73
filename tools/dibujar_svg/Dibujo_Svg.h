#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// El dibujo SVG Origen ocupando toda una imagen de Tamano píxeles, sobre fondo transparente.
// Lanza std::runtime_error si el archivo no es un SVG que se pueda leer.
QImage Dibujar_Svg(const QString& Origen, QSize Tamano);

// El tamaño propio del dibujo (el de su width y height) multiplicado por Escala.
QSize Tamano_Svg(const QString& Origen, int Escala);
