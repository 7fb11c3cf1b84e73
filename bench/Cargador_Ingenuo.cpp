#include "Cargador_Ingenuo.h"

#include <fstream>

namespace {

// El texto hasta el próximo "/" (vacío si no lo hay), que se quita de Resto junto con el "/".
std::string Campo(std::string& Resto) {
    const auto Barra = Resto.find('/');
    if (Barra == std::string::npos) {
        return {};
    }
    std::string Texto = Resto.substr(0, Barra);
    Resto = Resto.substr(Barra + 1);
    return Texto;
}

} // namespace

std::vector<TLinea_Ingenua> Cargar_Ingenuo(const std::string& Ruta) {
    std::ifstream Archivo(Ruta, std::ios::binary);
    std::vector<TLinea_Ingenua> Lineas;
    std::string Linea;
    while (std::getline(Archivo, Linea)) {
        TLinea_Ingenua Entrada;
        Entrada.Codigo = Campo(Linea);
        Entrada.Estado = Campo(Linea);
        Entrada.Distrito = Campo(Linea);
        Entrada.Municipio = Campo(Linea);
        Lineas.push_back(std::move(Entrada));
    }
    return Lineas;
}
