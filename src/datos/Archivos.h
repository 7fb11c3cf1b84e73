#pragma once

#include <optional>
#include <string>

// Busca en Directorio (terminado en "/") un archivo regular llamado Nombre; si no lo hay con
// esas mayúsculas, uno cuyo nombre coincida sin distinguirlas (TODO.DAT). Devuelve su ruta.
// Una carpeta con ese nombre no cuenta.
std::optional<std::string> Buscar_Archivo(const std::string& Directorio, const std::string& Nombre);
