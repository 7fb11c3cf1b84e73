#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Cuántos casos de cada hallazgo se guardan como ejemplo; los totales los cuentan todos.
inline constexpr std::size_t Maximo_Ejemplos = 10;

struct TNumero_Repetido {
    std::int64_t Indice; // el registro que repite el número del anterior
    std::int32_t Numero;

    bool operator==(const TNumero_Repetido&) const = default;
};

// Registros cuyo código no tiene entrada en Ubica.txt.
struct TCodigos_Ausentes {
    std::int64_t Total_Fichas = 0;
    std::int64_t Total_Codigos = 0;            // códigos distintos
    std::vector<std::string> Primeros_Codigos; // "01-02-03", por orden de aparición
};

struct TInforme_Fichas {
    std::string Ruta;
    std::int64_t Total_Fichas = 0;
    std::int64_t Bytes_Sobrantes = 0; // los de un último registro incompleto
    // Índice del primer registro con un número menor que el del anterior.
    std::optional<std::int64_t> Primer_Desorden;
    std::int64_t Total_Desordenes = 0;
    std::int64_t Total_Repetidos = 0;
    std::vector<TNumero_Repetido> Primeros_Repetidos;
    // Vacío cuando no hay tabla con que comparar.
    std::optional<TCodigos_Ausentes> Codigos_Ausentes;

    bool Ordenado() const { return !Primer_Desorden; }
};

struct TClave_Repetida {
    std::string Clave;
    std::int64_t Linea;         // desde 1
    std::int64_t Linea_Primera; // donde apareció la clave por primera vez

    bool operator==(const TClave_Repetida&) const = default;
};

struct TInforme_Geografia {
    std::string Ruta;
    std::int64_t Total_Lineas = 0;
    // Las claves vacías no cuentan: ningún código da una clave vacía.
    std::int64_t Total_Claves_Repetidas = 0;
    std::vector<TClave_Repetida> Primeras_Claves_Repetidas;
    std::int64_t Total_Lineas_Sin_Barra = 0;
    std::vector<std::int64_t> Primeras_Lineas_Sin_Barra;
};

struct TInforme_Verificacion {
    std::string Directorio;
    TInforme_Fichas Fichas;
    std::optional<TInforme_Geografia> Geografia; // vacío si no hay Ubica.txt
};
