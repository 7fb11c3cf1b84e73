#pragma once

#include "Linea_Ordenes.h"

#include <functional>
#include <string>

// Los textos propios de una orden: su nombre en los mensajes, su ayuda (hecha solo si se pide)
// y su versión.
struct TTextos_Orden {
    std::string Nombre;
    std::function<std::string()> Ayuda;
    std::string Version;
};

// Atiende sin ventana una Orden de Ayuda, Version o Buscar con las salidas del proceso: la
// página (o la ayuda, o la versión) a la salida estándar, los mensajes a la de errores. Los
// datos vienen de Carpetas_Datos. Devuelve el estado
// de salida: el de Buscar_Sin_Ventana, o 1 si la salida estándar no se pudo escribir o cerrar
// (con el motivo en la salida de errores).
int Atender_Sin_Ventana(const TOrden_Programa& Orden, const TTextos_Orden& Textos);
