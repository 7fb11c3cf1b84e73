#pragma once

#include "Azar.h"
#include "Tabla_Generada.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::size_t Bytes_Por_Ficha = 8;

// Números de cédula: el primero es Base + un salto; cada salto va de 1 a Salto_Maximo, de modo
// que el último nunca pasa de Base + Fichas × Salto_Maximo ≤ 2.147.483.647.
struct TNumeracion {
    std::int64_t Base;
    std::int64_t Salto_Maximo;
};

// Lanza TError_Generacion si Fichas es negativo o no caben tantos números distintos.
TNumeracion Plan_Numeracion(std::int64_t Fichas);

// Produce por tandas los registros de 8 bytes de Todo.dat: números estrictamente crecientes,
// códigos tomados de la tabla y el byte reservado variado.
class TProductor_Fichas {
public:
    TProductor_Fichas(std::int64_t Fichas, std::uint64_t Semilla,
                      const std::vector<TCodigo>& Codigos);

    // Añade a Destino hasta Maximo registros más; devuelve cuántos añadió (0 al terminar).
    std::int64_t Producir(std::string& Destino, std::int64_t Maximo);

private:
    std::int64_t Restantes;
    TNumeracion Numeracion;
    std::int64_t Numero;
    const std::vector<TCodigo>& Codigos;
    TAzar Azar;
};
