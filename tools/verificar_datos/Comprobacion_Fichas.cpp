/*
 * Checks a record file in a single pass and gathers the findings in a report. The reading loop
 * hands the whole records of each block to a checker, which carries the previous number and the
 * running total from one call to the next, so blocks must arrive in file order. Codes are checked
 * only when a table set is supplied; the checker borrows that set, which must outlive it.
 */
#include "Comprobacion_Fichas.h"

#include "Archivo_Lectura.h"
#include "Ficha.h"

#include <memory>
#include <vector>

// If a record could straddle two blocks, its first part would be dropped and the following records
// read out of alignment.
static_assert(Bytes_Bloque % Bytes_Ficha == 0);

namespace {

// El número de los bytes 4 a 7, como en Decodificar_Ficha, pero sin una llamada por registro:
// el compilador lo reduce a una sola carga.
std::int32_t Numero_De(const unsigned char* Ficha) {
    // Least significant byte first: 01 02 00 00 gives 1 + 2 × 256 = 513. Widening to unsigned
    // keeps a top byte of 128 or more from being shifted into a sign bit.
    const std::uint32_t Sin_Signo =
        static_cast<std::uint32_t>(Ficha[4]) | static_cast<std::uint32_t>(Ficha[5]) << 8 |
        static_cast<std::uint32_t>(Ficha[6]) << 16 | static_cast<std::uint32_t>(Ficha[7]) << 24;
    return static_cast<std::int32_t>(Sin_Signo);
}

class TComprobador_Fichas {
public:
    explicit TComprobador_Fichas(const TConjunto_Codigos* Codigos) : Codigos_Tabla(Codigos) {
        if (Codigos_Tabla) {
            // Left unset without a table, which tells "not checked" apart from "none missing".
            Informe.Codigos_Ausentes.emplace();
        }
    }

    void Comprobar(const unsigned char* Bytes, std::size_t Fichas) {
        const std::int64_t Primera = Informe.Total_Fichas;
        for (std::size_t Orden = 0; Orden < Fichas; ++Orden) {
            const unsigned char* Ficha = Bytes + Orden * Bytes_Ficha;
            const std::int32_t Numero = Numero_De(Ficha);
            const std::int64_t Indice = Primera + static_cast<std::int64_t>(Orden);
            // The first record has no predecessor, and the initial 0 in Anterior must not be
            // compared with it.
            if (Indice > 0) {
                if (Numero < Anterior) {
                    Anotar_Desorden(Indice);
                } else if (Numero == Anterior) {
                    Anotar_Repetido(Indice, Numero);
                }
            }
            // Updated even after a drop, so each number is compared with its direct neighbour: 5,
            // 9, 3, 4 counts one disorder, at 3.
            Anterior = Numero;
            if (Codigos_Tabla && !Codigos_Tabla->Contiene(TConjunto_Codigos::Valor(Ficha))) {
                Anotar_Ausente(Ficha);
            }
        }
        Informe.Total_Fichas += static_cast<std::int64_t>(Fichas);
    }

    TInforme_Fichas Informe;

private:
    void Anotar_Desorden(std::int64_t Indice) {
        if (Informe.Total_Desordenes++ == 0) {
            Informe.Primer_Desorden = Indice;
        }
    }

    void Anotar_Repetido(std::int64_t Indice, std::int32_t Numero) {
        // The total keeps counting after the list of examples is full.
        if (Informe.Total_Repetidos++ < static_cast<std::int64_t>(Maximo_Ejemplos)) {
            Informe.Primeros_Repetidos.push_back({Indice, Numero});
        }
    }

    void Anotar_Ausente(const unsigned char* Ficha) {
        TCodigos_Ausentes& Ausentes = *Informe.Codigos_Ausentes;
        // Counts records, whereas Total_Codigos counts distinct codes: three records sharing one
        // missing code add 3 here and 1 there.
        ++Ausentes.Total_Fichas;
        const std::uint32_t Valor = TConjunto_Codigos::Valor(Ficha);
        // The set is created at the first missing code, so a file without any does not allocate
        // it.
        if (!Ausentes_Vistos) {
            Ausentes_Vistos = std::make_unique<TConjunto_Codigos>();
        } else if (Ausentes_Vistos->Contiene(Valor)) {
            return;
        }
        Ausentes_Vistos->Poner(Valor);
        if (Ausentes.Total_Codigos++ < static_cast<std::int64_t>(Maximo_Ejemplos)) {
            Ausentes.Primeros_Codigos.push_back(Codigo_Texto(Decodificar_Ficha(Ficha)));
        }
    }

    const TConjunto_Codigos* Codigos_Tabla;
    std::unique_ptr<TConjunto_Codigos> Ausentes_Vistos;
    std::int32_t Anterior = 0;
};

} // namespace

TInforme_Fichas Comprobar_Fichas(const std::string& Ruta, const TConjunto_Codigos* Codigos_Tabla) {
    TArchivo_Lectura Archivo(Ruta);
    TComprobador_Fichas Comprobador(Codigos_Tabla);
    Comprobador.Informe.Ruta = Ruta;
    std::vector<unsigned char> Bloque(Bytes_Bloque);
    // Solo la última lectura, la que llega al final, se queda corta.
    for (;;) {
        const std::size_t Leidos = Archivo.Leer(Bloque.data(), Bloque.size());
        Comprobador.Comprobar(Bloque.data(), Leidos / Bytes_Ficha);
        if (Leidos < Bloque.size()) {
            // With 8-byte records, a last read of 20 bytes gives two records and 4 bytes left
            // over.
            Comprobador.Informe.Bytes_Sobrantes = static_cast<std::int64_t>(Leidos % Bytes_Ficha);
            break;
        }
    }
    return std::move(Comprobador.Informe);
}
