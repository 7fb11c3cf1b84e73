#pragma once

#include <string>

// La ruta del ejecutable en marcha en los bytes del sistema de archivos, tal cual: sirve aunque
// su carpeta tenga un nombre que no es UTF-8 (Qt no puede pasarlo a texto y lo da vacío).
std::string Ruta_Ejecutable();
