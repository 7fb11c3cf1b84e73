#pragma once

#include <QString>

// Si el archivo Ruta está abierto: en POSIX, por este proceso (/proc/self/fd); en Windows, por
// alguien (no se puede abrir sin compartirlo).
bool Archivo_Abierto(const QString& Ruta);
