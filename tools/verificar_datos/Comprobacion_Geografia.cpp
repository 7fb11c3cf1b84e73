#include "Comprobacion_Geografia.h"

#include "Lineas_Ubica.h"

#include <unordered_map>

namespace {

void Buscar_Lineas_Sin_Barra(std::string_view Contenido, TInforme_Geografia& Informe) {
    const auto Lineas = Lineas_Ubica(Contenido);
    Informe.Total_Lineas = static_cast<std::int64_t>(Lineas.size());
    for (std::size_t Indice = 0; Indice < Lineas.size(); ++Indice) {
        if (Lineas[Indice].find('/') != std::string_view::npos) {
            continue;
        }
        if (Informe.Total_Lineas_Sin_Barra++ < static_cast<std::int64_t>(Maximo_Ejemplos)) {
            Informe.Primeras_Lineas_Sin_Barra.push_back(static_cast<std::int64_t>(Indice) + 1);
        }
    }
}

// La tabla tiene una entrada por línea, en el orden del archivo: la entrada i es la línea i + 1.
void Buscar_Claves_Repetidas(const TLista_Geografia& Tabla, TInforme_Geografia& Informe) {
    std::unordered_map<std::string_view, std::int64_t> Primera_Linea;
    Primera_Linea.reserve(Tabla.Entradas());
    for (std::size_t Indice = 0; Indice < Tabla.Entradas(); ++Indice) {
        const std::string_view Clave = Tabla.Entrada(Indice).Codigo;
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
                {std::string(Clave), Linea, Posicion->second});
        }
    }
}

} // namespace

TInforme_Geografia Comprobar_Geografia(const std::string& Ruta, std::string_view Contenido,
                                       const TLista_Geografia& Tabla) {
    TInforme_Geografia Informe;
    Informe.Ruta = Ruta;
    Buscar_Lineas_Sin_Barra(Contenido, Informe);
    Buscar_Claves_Repetidas(Tabla, Informe);
    return Informe;
}
