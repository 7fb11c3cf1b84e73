#pragma once

#include <QString>

// Si el archivo Ruta está abierto: en POSIX, por este proceso (/proc/self/fd); en Windows, por
// alguien (no se puede abrir sin compartirlo).
bool Archivo_Abierto(const QString& Ruta);

// Solo en POSIX: el descriptor con que este proceso tiene abierto el archivo Ruta, o -1.
int Descriptor_De(const QString& Ruta);
