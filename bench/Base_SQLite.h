#pragma once

#include "Ficha.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Las mismas fichas en una tabla SQLite indexada por número, en un archivo, con la
// configuración por defecto: la referencia contra la que se mide la búsqueda.
class TBase_SQLite {
public:
    TBase_SQLite(const std::string& Ruta, const std::vector<TFicha>& Fichas);

    // El número buscado, o el siguiente, y las veinte filas que le siguen; devuelve la suma
    // de los números y de los bytes de los códigos, para que nada se descarte.
    std::int64_t Buscar(std::int32_t Numero);

private:
    using TSentencia = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void Insertar(const std::vector<TFicha>& Fichas);
    TSentencia Preparar(const char* Orden);
    void Ejecutar(const char* Orden);
    [[noreturn]] void Fallo(const std::string& Accion) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> Base;
    TSentencia Consulta;
};
