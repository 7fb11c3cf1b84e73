#pragma once

#include "Archivo_Directo.h"
#include "Cargador_Ingenuo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Las referencias de una página, sobre el Todo.dat y el Ubica.txt de una carpeta:
// el suelo (una lectura de 160 bytes y veinte búsquedas en una tabla hash) y la lectura
// ingenua (veinte lecturas de 8 bytes).
class TLecturas_Directas {
public:
    explicit TLecturas_Directas(const std::string& Carpeta);

    // Una lectura posicionada de la página y la ubicación de cada ficha; devuelve cuántas se
    // encontraron.
    int Pagina_Suelo(std::int32_t Posicion);
    // Veinte lecturas posicionadas de una ficha cada una; devuelve la suma de los números leídos.
    std::int64_t Veinte_Lecturas(std::int32_t Posicion);

private:
    // Permite buscar con un string_view sin construir un std::string.
    struct THash_Texto {
        using is_transparent = void;
        std::size_t operator()(std::string_view Texto) const {
            return std::hash<std::string_view>{}(Texto);
        }
    };

    TArchivo_Directo Fichas;
    std::vector<TLinea_Ingenua> Lineas;
    std::unordered_map<std::string, const TLinea_Ingenua*, THash_Texto, std::equal_to<>> Por_Clave;
};
