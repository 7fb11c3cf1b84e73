/*
 * Flattens the geographic table and its lookups into plain fields, and computes from the raw
 * entries what the table should keep, so that tests can compare both lists directly.
 */
#include "Apoyo_Geografia.h"

#include "Texto.h"

#include <algorithm>
#include <map>

std::vector<TCampos> Guardadas_De(const TLista_Geografia& Lista) {
    std::vector<TCampos> Campos;
    Lista.Para_Cada_Guardada([&Campos](const TGeografia& Entrada) {
        Campos.push_back({std::string(Entrada.Codigo), std::string(Entrada.Estado),
                          std::string(Entrada.Distrito), std::string(Entrada.Municipio)});
    });
    EXPECT_EQ(Campos.size(), Lista.Guardadas());
    return Campos;
}

TCampos Nombres_De(const TUbicacion& Ubicacion) {
    return {"", std::string(Ubicacion.Estado), std::string(Ubicacion.Distrito),
            std::string(Ubicacion.Municipio)};
}

std::vector<TCampos> Guardadas_Referencia(const std::vector<TCampos>& Entradas) {
    // A repeated key overwrites its line, so the last one remains.
    std::map<std::string, std::size_t> Ultima;
    for (std::size_t Linea = 0; Linea < Entradas.size(); ++Linea) {
        if (Es_Clave_De_Codigo(Entradas[Linea][0])) {
            Ultima[Entradas[Linea][0]] = Linea;
        }
    }
    std::vector<std::size_t> Lineas;
    for (const auto& [Clave, Linea] : Ultima) {
        Lineas.push_back(Linea);
    }
    // The map goes by key, and the result has to follow the lines: with keys B, A, B the last
    // lines are A=1 and B=2, which gives A, B.
    std::sort(Lineas.begin(), Lineas.end());
    std::vector<TCampos> Guardadas;
    for (const std::size_t Linea : Lineas) {
        TCampos Campos = Entradas[Linea];
        // Starts at 1 because field 0 is the code, which is kept as it came.
        for (std::size_t Nombre = 1; Nombre < Campos.size(); ++Nombre) {
            Campos[Nombre] = std::string(Nombre_Visible(Campos[Nombre]));
        }
        Guardadas.push_back(std::move(Campos));
    }
    return Guardadas;
}
