#pragma once

#include "Memoria_Pico.h"

#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Muestra cada resultado como de costumbre y guarda, por banco, el tiempo real por iteración
// (la mediana de las repeticiones, que una interrupción suelta no mueve) y los contadores, para
// el resumen final.
class TReportero_Resumen : public benchmark::ConsoleReporter {
public:
    TReportero_Resumen() : benchmark::ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& Ejecuciones) override;

    std::optional<double> Segundos(const std::string& Banco) const;
    std::optional<double> Contador(const std::string& Banco, const std::string& Nombre) const;

private:
    struct TMedida {
        std::vector<double> Segundos; // uno por repetición
        benchmark::UserCounters Contadores;
    };
    std::map<std::string, TMedida> Medidas;
};

// La tabla "objetivo | medido | cumple" con las razones medidas en esta ejecución.
void Imprimir_Resumen(const TReportero_Resumen& Resultados, const TPicos_Memoria& Picos,
                      std::ostream& Salida);
