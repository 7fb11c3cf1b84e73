#pragma once

#include <ostream>
#include <string>
#include <vector>

// La búsqueda del botón "Buscar" sin ventana: arranca la consulta sobre Carpetas (como
// TNavegacion::Arrancar), busca Numero y escribe en Salida la página que la ventana mostraría
// (Ventana_Texto.h). Los mensajes y los errores que la ventana mostraría en cuadros van a Errores
// con los mismos textos. Devuelve el estado de salida: 0 con la página escrita; 1 si falta
// Todo.dat, si Numero no es solo cifras o si algo falla (E/S, un número que no cabe), sin escribir
// página.
int Buscar_Sin_Ventana(const std::string& Numero, const std::vector<std::string>& Carpetas,
                       std::ostream& Salida, std::ostream& Errores);
