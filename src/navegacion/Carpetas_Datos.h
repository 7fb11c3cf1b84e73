#pragma once

#include "Linea_Ordenes.h"

#include <optional>
#include <string>
#include <vector>

// Carpeta del programa dentro de la carpeta de datos del usuario.
inline constexpr const char* Carpeta_Propia_Usuario = "ConsultaCedulas";

// De dónde puede leer el programa sus datos cuando la orden no da CARPETA.
struct TLugares_Datos {
    // La carpeta del programa en la de datos del usuario, si se conoce; nunca se crea.
    std::optional<std::string> Usuario;
    std::string Ejecutable;
};

// Los de esta máquina, según la capa de plataforma.
TLugares_Datos Lugares_Datos();

// Sin CARPETA, dónde se buscan los datos, en orden: con Datos_Usuario, la carpeta del usuario
// (si se conoce) y después la del ejecutable; sin él, solo la del ejecutable.
std::vector<std::string> Carpetas_Busqueda(bool Datos_Usuario, const TLugares_Datos& Lugares);

// Las carpetas de la orden para TNavegacion::Arrancar: CARPETA si la da; si no, las de
// Carpetas_Busqueda de esta máquina.
std::vector<std::string> Carpetas_Datos(const TOrden_Programa& Orden);
