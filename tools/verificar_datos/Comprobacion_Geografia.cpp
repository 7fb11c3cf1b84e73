/*
 * Splits the text into lines once, then makes two independent passes over them, one for lines
 * lacking "/" and one for keys already seen, both filling the same report. A pass counts every hit
 * but stores only the first Maximo_Ejemplos of them. Line numbers are the index plus one, so both
 * passes must walk the same unfiltered list.
 */
#include "Comprobacion_Geografia.h"

#include "Lineas_Ubica.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

void Buscar_Lineas_Sin_Barra(const std::vector<std::string_view>& Lineas,
                             TInforme_Geografia& Informe) {
    for (std::size_t Indice = 0; Indice < Lineas.size(); ++Indice) {
        if (Lineas[Indice].find('/') != std::string_view::npos) {
            continue;
        }
        // The old total decides whether to store and the increment happens either way: totals 0 to
        // 9 store an example, and the eleventh hit is only counted.
        if (Informe.Total_Lineas_Sin_Barra++ < static_cast<std::int64_t>(Maximo_Ejemplos)) {
            Informe.Primeras_Lineas_Sin_Barra.push_back(static_cast<std::int64_t>(Indice) + 1);
        }
    }
}

// El código de una línea: lo que hay antes de su primera "/", sin sus CR; vacío sin "/".
std::string Codigo_De_Linea(std::string_view Linea) {
    const auto Barra = Linea.find('/');
    if (Barra == std::string_view::npos) {
        return {};
    }
    std::string Codigo(Linea.substr(0, Barra));
    std::erase(Codigo, '\r');
    return Codigo;
}

void Buscar_Claves_Repetidas(const std::vector<std::string_view>& Lineas,
                             TInforme_Geografia& Informe) {
    std::unordered_map<std::string, std::int64_t> Primera_Linea;
    for (std::size_t Indice = 0; Indice < Lineas.size(); ++Indice) {
        std::string Clave = Codigo_De_Linea(Lineas[Indice]);
        if (Clave.empty()) {
            continue;
        }
        const std::int64_t Linea = static_cast<std::int64_t>(Indice) + 1;
        const auto [Posicion, Nueva] = Primera_Linea.try_emplace(Clave, Linea);
        if (Nueva) {
            continue;
        }
        if (Informe.Total_Claves_Repetidas++ < static_cast<std::int64_t>(Maximo_Ejemplos)) {
            Informe.Primeras_Claves_Repetidas.push_back(
                {std::move(Clave), Linea, Posicion->second});
        }
    }
}

} // namespace

TInforme_Geografia Comprobar_Geografia(const std::string& Ruta, std::string_view Contenido) {
    TInforme_Geografia Informe;
    Informe.Ruta = Ruta;
    const auto Lineas = Lineas_Ubica(Contenido);
    Informe.Total_Lineas = static_cast<std::int64_t>(Lineas.size());
    Buscar_Lineas_Sin_Barra(Lineas, Informe);
    Buscar_Claves_Repetidas(Lineas, Informe);
    return Informe;
}
