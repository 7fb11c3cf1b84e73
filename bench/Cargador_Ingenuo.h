#pragma once

#include <string>
#include <vector>

struct TLinea_Ingenua {
    std::string Codigo;
    std::string Estado;
    std::string Distrito;
    std::string Municipio;
};

// La carga de Ubica.txt más directa: std::getline y un substr por campo. Es la referencia
// contra la que se mide TLista_Geografia::Cargar.
std::vector<TLinea_Ingenua> Cargar_Ingenuo(const std::string& Ruta);
