#pragma once

#include "Apoyo.h"
#include "Geografia.h"
#include "Referencia_Ubica.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

// Lo que comparten las pruebas de la tabla geográfica de todos los sistemas.

std::vector<TCampos> Guardadas_De(const TLista_Geografia& Lista);
TCampos Nombres_De(const TUbicacion& Ubicacion);
// Lo que una búsqueda puede devolver, según las reglas: la última entrada de cada clave que sale
// de un código, en el orden de esas últimas entradas, con lo que se muestra de cada nombre.
std::vector<TCampos> Guardadas_Referencia(const std::vector<TCampos>& Entradas);

class Prueba_Geografia : public ::testing::Test {
protected:
    void Cargar(std::string_view Contenido) {
        Lista.Cargar(Carpeta.Escribir("Ubica.txt", Contenido));
    }

    TCarpeta_Temporal Carpeta;
    TLista_Geografia Lista;
};
