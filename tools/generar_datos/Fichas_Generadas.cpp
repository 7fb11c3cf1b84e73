/*
 * Produces binary records with strictly increasing numbers and randomly picked codes. A numbering
 * plan is chosen first, so that even the largest possible jumps keep the last number within 32
 * signed bits. The producer then appends records in batches, carrying the last number, the
 * remaining count and the random state from one call to the next.
 */
#include "Fichas_Generadas.h"

#include "Error_Generacion.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t Mayor_Numero = std::numeric_limits<std::int32_t>::max();
// Con pocas fichas los números empiezan en el millón y avanzan 6,5 de media.
constexpr TNumeracion Numeracion_Habitual{1'000'000, 12};

void Escribir_Ficha(unsigned char* Destino, const TCodigo& Codigo, std::uint8_t Reservado,
                    std::int64_t Numero) {
    Destino[0] = Codigo[0];
    Destino[1] = Codigo[1];
    Destino[2] = Codigo[2];
    Destino[3] = Reservado;
    const auto Valor = static_cast<std::uint32_t>(Numero);
    // The number is stored low byte first on any machine: 1000007 is 0x0F4247 and becomes 47 42 0F
    // 00.
    for (int Byte = 0; Byte < 4; ++Byte) {
        Destino[4 + Byte] = static_cast<unsigned char>(Valor >> (8 * Byte));
    }
}

} // namespace

TNumeracion Plan_Numeracion(std::int64_t Fichas) {
    if (Fichas < 0) {
        throw TError_Generacion("el número de fichas no puede ser negativo");
    }
    if (Fichas > Mayor_Numero) {
        throw TError_Generacion(
            "no caben " + std::to_string(Fichas) +
            " fichas: cada una necesita un número de cédula distinto entre 1 y " +
            std::to_string(Mayor_Numero));
    }
    const auto& [Base, Salto] = Numeracion_Habitual;
    // Dividing checks the worst case without multiplying. For 3000000 records the quotient is 715,
    // so jumps of up to 12 fit. For 200000000 it is 10, too small, and the plan becomes base 0
    // with jumps of up to 10. Zero records must be tested first to avoid dividing by zero.
    if (Fichas == 0 || Salto <= (Mayor_Numero - Base) / Fichas) {
        return Numeracion_Habitual;
    }
    return {0, Mayor_Numero / Fichas};
}

TProductor_Fichas::TProductor_Fichas(std::int64_t Fichas, std::uint64_t Semilla,
                                     const std::vector<TCodigo>& Codigos)
    : Restantes(Fichas), Numeracion(Plan_Numeracion(Fichas)), Numero(Numeracion.Base),
      Codigos(Codigos), Azar(Mezclar(Semilla, TFlujo::Fichas)) {
    if (Fichas > 0 && Codigos.empty()) {
        throw TError_Generacion("no hay códigos geográficos para las fichas");
    }
}

std::int64_t TProductor_Fichas::Producir(std::string& Destino, std::int64_t Maximo) {
    const auto Cantidad = std::min(Maximo, Restantes);
    const auto Inicio = Destino.size();
    // Resizing may move the buffer, so the write pointer is taken only afterwards.
    Destino.resize(Inicio + static_cast<std::size_t>(Cantidad) * Bytes_Por_Ficha);
    auto* Ficha = reinterpret_cast<unsigned char*>(Destino.data() + Inicio);
    for (std::int64_t Indice = 0; Indice < Cantidad; ++Indice, Ficha += Bytes_Por_Ficha) {
        // Adding 1 makes each jump run from 1 to Salto_Maximo, so no number repeats. From base
        // 1000000 with 12, the first lies between 1000001 and 1000012.
        Numero += 1 + static_cast<std::int64_t>(
                          Azar.Menor_Que(static_cast<std::uint64_t>(Numeracion.Salto_Maximo)));
        // The draws follow a fixed order of jump, code and reserved byte; changing it would change
        // the output for a given seed.
        const auto& Codigo = Codigos[Azar.Menor_Que(Codigos.size())];
        Escribir_Ficha(Ficha, Codigo, static_cast<std::uint8_t>(Azar.Siguiente()), Numero);
    }
    Restantes -= Cantidad;
    return Cantidad;
}
