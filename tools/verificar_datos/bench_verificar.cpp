// Coste de verificar un Todo.dat de 3.000.000 de registros frente a solo leer sus bytes con el
// mismo tamaño de bloque, medidos en la misma ejecución.
#include "Archivo_Lectura.h"
#include "Carpeta_Temporal.h"
#include "Comprobacion_Fichas.h"
#include "Generador_Datos.h"
#include "Verificador_Datos.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::int64_t Fichas_Banco = 3'000'000;
constexpr std::int64_t Bytes_Banco = Fichas_Banco * 8;

// Carpeta temporal con los datos generados; se borra al terminar.
class TDatos_Banco {
public:
    TDatos_Banco() {
        TParametros_Generacion Parametros;
        Parametros.Fichas = Fichas_Banco;
        Generar_Datos(Parametros, Carpeta);
    }

    TCarpeta_Temporal Temporal;
    std::string Carpeta = Temporal.Ruta() + "/";
};

const TDatos_Banco* Datos = nullptr;

// Base: leer Todo.dat de principio a fin en bloques de Bytes_Bloque, sin mirar los registros.
void BM_Lectura_Secuencial(benchmark::State& Estado) {
    std::vector<unsigned char> Bloque(Bytes_Bloque);
    for (auto _ : Estado) {
        TArchivo_Lectura Archivo(Datos->Carpeta + "Todo.dat");
        std::int64_t Total = 0;
        while (const std::size_t Leidos = Archivo.Leer(Bloque.data(), Bloque.size())) {
            Total += static_cast<std::int64_t>(Leidos);
            benchmark::DoNotOptimize(Bloque.data());
        }
        if (Total != Bytes_Banco) {
            Estado.SkipWithError("Todo.dat no tiene el tamaño esperado");
        }
    }
    Estado.SetBytesProcessed(Estado.iterations() * Bytes_Banco);
}

// La verificación completa: carga de Ubica.txt, sus comprobaciones y el recorrido de Todo.dat.
void BM_Verificar_Datos(benchmark::State& Estado) {
    for (auto _ : Estado) {
        const TInforme_Verificacion Informe = Verificar_Datos(Datos->Carpeta);
        if (Informe.Fichas.Total_Fichas != Fichas_Banco || !Informe.Fichas.Ordenado()) {
            Estado.SkipWithError("el informe no es el de los datos generados");
        }
        benchmark::DoNotOptimize(Informe);
    }
    Estado.SetBytesProcessed(Estado.iterations() * Bytes_Banco);
}

BENCHMARK(BM_Lectura_Secuencial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Verificar_Datos)->Unit(benchmark::kMillisecond)->UseRealTime();

// Guarda el tiempo real de cada banco (la media, si hay repeticiones) para la proporción.
class TInforme_Con_Proporcion : public benchmark::ConsoleReporter {
public:
    // Con colores solo en una terminal.
    TInforme_Con_Proporcion()
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& Ejecuciones) override {
        for (const Run& Ejecucion : Ejecuciones) {
            if (!Ejecucion.error_occurred &&
                (Ejecucion.run_type == Run::RT_Iteration || Ejecucion.aggregate_name == "mean")) {
                Tiempos[Ejecucion.run_name.function_name] = Ejecucion.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(Ejecuciones);
    }

    std::map<std::string, double> Tiempos;
};

} // namespace

int main(int Argumentos, char** Valores) {
    benchmark::Initialize(&Argumentos, Valores);
    const TDatos_Banco Datos_Generados;
    Datos = &Datos_Generados;
    TInforme_Con_Proporcion Informe;
    benchmark::RunSpecifiedBenchmarks(&Informe);
    benchmark::Shutdown();

    const auto Base = Informe.Tiempos.find("BM_Lectura_Secuencial");
    const auto Verificacion = Informe.Tiempos.find("BM_Verificar_Datos");
    if (Base == Informe.Tiempos.end() || Verificacion == Informe.Tiempos.end()) {
        return 0;
    }
    std::cout << "Verificar " << Fichas_Banco << " registros: " << Verificacion->second
              << " ms; solo leerlos: " << Base->second << " ms; proporción "
              << Verificacion->second / Base->second << "\n";
    return 0;
}
