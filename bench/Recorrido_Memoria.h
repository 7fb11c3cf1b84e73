#pragma once

#include <string>

// Lo que hace el proceso hijo cuyo pico de memoria se mide: abre Carpeta con TNavegacion,
// arranca, muestra páginas, va a la última y a la primera, busca un número y cierra.
void Recorrer_Para_Memoria(const std::string& Carpeta);
