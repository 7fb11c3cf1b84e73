#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

// Un archivo .ico de Windows con las imágenes dadas (cuadradas, de 1 a 256 píxeles de lado),
// cada una guardada como PNG, en el orden dado. Lanza std::invalid_argument si una no cabe.
QByteArray Archivo_Ico(const std::vector<QImage>& Imagenes);
