/*
 * Times page moves, number searches, and loads and lookups of the geography table over data
 * generated at startup. main takes the memory peaks first, then prepares the data, registers the
 * benchmarks, runs them and hands the results to the summary. The page, search and lookup
 * benchmarks draw 4096 samples before their timed loop and walk them cyclically inside it, so
 * choosing a sample costs almost nothing. The registered functions hold references to the shared
 * data, which therefore has to outlive the run.
 */
#include "Azar.h"
#include "Cargador_Ingenuo.h"
#include "Carpeta_Temporal.h"
#include "Datos_Banco.h"
#include "Geografia.h"
#include "Lecturas_Directas.h"
#include "Memoria_Pico.h"
#include "Navegacion.h"
#include "Resumen.h"
#include "Ventana_Nula.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <span>
#include <string_view>

// Bancos de la página, la búsqueda y la tabla geográfica, cada uno con su referencia medida
// en la misma ejecución; al final, una tabla con las razones y si cumplen su objetivo.

namespace {

constexpr std::size_t Muestras = 4096; // potencia de dos: el índice se recorre con una máscara

// Returns the current index wrapped into 0..4095 and then advances the caller's counter, which is
// not reset: 4095 gives 4095, 4096 gives 0.
std::size_t Siguiente_Muestra(std::size_t& Indice) {
    return Indice++ & (Muestras - 1);
}

std::vector<std::int32_t> Posiciones_Al_Azar(std::int64_t Fichas) {
    TAzar Azar(11);
    std::vector<std::int32_t> Posiciones;
    for (std::size_t Indice = 0; Indice < Muestras; ++Indice) {
        // The + 1 lets the last full page be chosen: with 3,000,000 records and 20 rows, positions
        // run from 0 to 2,999,980. Fichas must be at least Filas_Pagina.
        Posiciones.push_back(static_cast<std::int32_t>(
            Azar.Menor_Que(static_cast<std::uint64_t>(Fichas - Filas_Pagina + 1))));
    }
    return Posiciones;
}

// La mitad, números del archivo; la otra mitad, números que no están (caen en un hueco).
std::vector<std::int32_t> Numeros_A_Buscar(const std::vector<TFicha>& Fichas) {
    TAzar Azar(12);
    std::vector<std::int32_t> Numeros;
    while (Numeros.size() < Muestras) {
        // Leaves out the last record so that Indice + 1 below stays inside the vector; this needs
        // at least two records.
        const auto Indice = Azar.Menor_Que(Fichas.size() - 1);
        const auto Numero = Fichas[Indice].Numero;
        // An even count takes a number that exists; an odd one needs a gap after the drawn record,
        // and without one the loop draws again. With numbers 5, 6, 9, drawing 5 adds nothing and
        // drawing 6 adds 7. The records must be in ascending order and contain some gap for the
        // loop to end.
        if (Numeros.size() % 2 == 0) {
            Numeros.push_back(Numero);
        } else if (Fichas[Indice + 1].Numero > Numero + 1) {
            Numeros.push_back(Numero + 1);
        }
    }
    return Numeros;
}

std::vector<std::string> Codigos_Al_Azar(const std::vector<std::string>& Codigos) {
    TAzar Azar(13);
    std::vector<std::string> Elegidos;
    for (std::size_t Indice = 0; Indice < Muestras; ++Indice) {
        Elegidos.push_back(Codigos[Azar.Menor_Que(Codigos.size())]);
    }
    return Elegidos;
}

void Pagina_Navegacion(benchmark::State& Estado, const TDatos_Banco& Datos) {
    const auto Posiciones = Posiciones_Al_Azar(Fichas_Banco);
    TVentana_Nula Ventana;
    TNavegacion Navegacion(Ventana, ".");
    // Opening the folder stays outside the timed loop, so only the page moves are measured.
    Navegacion.Arrancar(Datos.Carpeta_Paginas);
    std::size_t Indice = 0;
    for (auto _ : Estado) {
        // Avanzar_Pagina con el paso justo lleva Mostrar_Pagina a la posición elegida.
        Ventana.Paso = Posiciones[Siguiente_Muestra(Indice)] - Navegacion.Posicion_Actual();
        // The step can be negative: from position 500 to sample 120 it is -380, so this call also
        // moves backwards.
        Navegacion.Avanzar_Pagina();
    }
    Navegacion.Cerrar();
}

void Pagina_Suelo(benchmark::State& Estado, const TDatos_Banco& Datos) {
    const auto Posiciones = Posiciones_Al_Azar(Fichas_Banco);
    TLecturas_Directas Lecturas(Datos.Carpeta_Paginas);
    std::size_t Indice = 0;
    std::int64_t Encontradas = 0;
    for (auto _ : Estado) {
        Encontradas += Lecturas.Pagina_Suelo(Posiciones[Siguiente_Muestra(Indice)]);
    }
    // Every iteration has to find a full page: after 1000 iterations of 20 rows the total must be
    // 20,000. A single missing code turns the result into an error, since a failed lookup would
    // not cost the same as a successful one.
    if (Encontradas != Filas_Pagina * Estado.iterations()) {
        Estado.SkipWithError("el suelo no encontró todos los códigos en la tabla");
    }
}

void Pagina_Veinte_Lecturas(benchmark::State& Estado, const TDatos_Banco& Datos) {
    const auto Posiciones = Posiciones_Al_Azar(Fichas_Banco);
    TLecturas_Directas Lecturas(Datos.Carpeta_Paginas);
    std::size_t Indice = 0;
    for (auto _ : Estado) {
        benchmark::DoNotOptimize(Lecturas.Veinte_Lecturas(Posiciones[Siguiente_Muestra(Indice)]));
    }
}

// Fichas_Tramo es el de TNavegacion: desde cuántas fichas entre las cotas se leen de una vez.
void Busqueda_Con_Tramo(benchmark::State& Estado, const TDatos_Banco& Datos,
                        std::int32_t Fichas_Tramo) {
    const auto Numeros = Numeros_A_Buscar(Datos.Fichas);
    TVentana_Nula Ventana;
    TNavegacion Navegacion(Ventana, ".", Fichas_Tramo);
    Navegacion.Arrancar(Datos.Carpeta_Paginas);
    std::size_t Indice = 0;
    std::int64_t Maximo = 0;
    std::int64_t Total = 0;
    // Taken after Arrancar, so the reads made while opening are not charged to the searches.
    const auto Lecturas_Antes = Navegacion.Fichas().Lecturas_Sistema();
    for (auto _ : Estado) {
        const auto Antes = Navegacion.Fichas().Fichas_Leidas();
        Navegacion.Buscar_Numero(Numeros[Siguiente_Muestra(Indice)]);
        // Discounts the page shown at the end of the search, leaving the records read to locate
        // the number: 42 read with a page of 20 count as 22.
        const auto Leidas = Navegacion.Fichas().Fichas_Leidas() - Antes - Filas_Pagina;
        Maximo = std::max(Maximo, Leidas);
        Total += Leidas;
    }
    const auto Iteraciones = static_cast<double>(Estado.iterations());
    Estado.counters["Fichas_Max"] = static_cast<double>(Maximo);
    Estado.counters["Fichas_Media"] = static_cast<double>(Total) / Iteraciones;
    // System reads per search; unlike the record counters, this one does not discount the page.
    Estado.counters["Lecturas"] =
        static_cast<double>(Navegacion.Fichas().Lecturas_Sistema() - Lecturas_Antes) / Iteraciones;
    // Steps of a plain binary search, to compare with Fichas_Max: for 3,000,000 records log2 is
    // about 21.5, which rounds up to 22, plus 1 gives 23.
    Estado.counters["Cota"] = std::ceil(std::log2(static_cast<double>(Datos.Fichas.size()))) + 1;
    Navegacion.Cerrar();
}

// Fixes the third argument, because Registrar calls its benchmarks with just the state and the
// data.
void Busqueda_Navegacion(benchmark::State& Estado, const TDatos_Banco& Datos) {
    Busqueda_Con_Tramo(Estado, Datos, TTramo_Fichas::Capacidad_Maxima);
}

void Busqueda_SQLite(benchmark::State& Estado, const TDatos_Banco& Datos) {
    const auto Numeros = Numeros_A_Buscar(Datos.Fichas);
    std::size_t Indice = 0;
    for (auto _ : Estado) {
        // Looks up the same kind of list as Busqueda_Con_Tramo, half present and half absent
        // numbers; the returned sum is kept so the query counts as used.
        benchmark::DoNotOptimize(Datos.Base->Buscar(Numeros[Siguiente_Muestra(Indice)]));
    }
}

void Carga_Lista_Geografia(benchmark::State& Estado, const std::string& Ruta) {
    std::size_t Memoria = 0;
    for (auto _ : Estado) {
        // The table is built and destroyed inside the loop, so each iteration loads from scratch
        // and its release is timed too.
        TLista_Geografia Tabla;
        Tabla.Cargar(Ruta);
        Memoria = Tabla.Memoria();
    }
    // Bytes kept by the last load per byte of file: 0.5 would mean the table takes half of what
    // Ubica.txt does.
    Estado.counters["Memoria_Relativa"] =
        static_cast<double>(Memoria) / static_cast<double>(std::filesystem::file_size(Ruta));
}

void Carga_Ingenua(benchmark::State& Estado, const std::string& Ruta) {
    for (auto _ : Estado) {
        benchmark::DoNotOptimize(Cargar_Ingenuo(Ruta).size());
    }
}

// Veinte códigos al azar buscados de una vez, como los busca una página.
void Consulta_20(benchmark::State& Estado, const TTabla_Banco& Tabla_Banco) {
    // Vistas points into these strings, so Codigos has to stay alive and unchanged during the
    // loop.
    const auto Codigos = Codigos_Al_Azar(Tabla_Banco.Codigos);
    // Los primeros se repiten al final: así cada tanda de veinte es seguida.
    std::vector<std::string_view> Vistas(Codigos.begin(), Codigos.end());
    Vistas.insert(Vistas.end(), Codigos.begin(), Codigos.begin() + Filas_Pagina);
    TLista_Geografia Tabla;
    Tabla.Cargar(Tabla_Banco.Ruta);
    std::array<TUbicacion, Filas_Pagina> Ubicaciones;
    std::size_t Indice = 0;
    for (auto _ : Estado) {
        Tabla.Buscar_Varias(std::span(Vistas).subspan(Indice, Filas_Pagina), Ubicaciones);
        benchmark::DoNotOptimize(Ubicaciones.data());
        // Makes the compiler treat the written locations as observed, so it cannot drop the stores
        // of an iteration.
        benchmark::ClobberMemory();
        // After 4080 comes 4100 & 4095 = 4, so later rounds group the codes differently. Starts
        // are multiples of 4, up to 4092, whose batch ends at 4112, within the 4116 views.
        Indice = (Indice + Filas_Pagina) & (Muestras - 1);
    }
}

// Los mismos veinte, uno tras otro: solo como información.
void Consulta_Sueltas_20(benchmark::State& Estado, const TTabla_Banco& Tabla_Banco) {
    const auto Codigos = Codigos_Al_Azar(Tabla_Banco.Codigos);
    TLista_Geografia Tabla;
    Tabla.Cargar(Tabla_Banco.Ruta);
    std::size_t Indice = 0;
    for (auto _ : Estado) {
        // One iteration does a full page of lookups, so its time compares directly with one of
        // Consulta_20.
        for (int Fila = 0; Fila < Filas_Pagina; ++Fila) {
            benchmark::DoNotOptimize(Tabla.Buscar(Codigos[Siguiente_Muestra(Indice)]));
        }
    }
}

// Un fallo dentro de un banco lo marca con su error en vez de cruzar la biblioteca.
template <typename TBanco, typename TDatos>
void Registrar(const char* Nombre, TBanco Banco, const TDatos& Datos, benchmark::TimeUnit Unidad) {
    // Banco is copied into the lambda but Datos is held by reference: pass only objects that live
    // until RunSpecifiedBenchmarks returns, never a temporary.
    benchmark::RegisterBenchmark(Nombre,
                                 [Banco, &Datos](benchmark::State& Estado) {
                                     try {
                                         Banco(Estado, Datos);
                                     } catch (const std::exception& Error) {
                                         Estado.SkipWithError(Error.what());
                                     }
                                 })
        ->Unit(Unidad)
        ->UseRealTime();
}

void Registrar_Bancos(const TDatos_Banco& Datos) {
    using benchmark::kMicrosecond;
    using benchmark::kMillisecond;
    Registrar("Pagina/Navegacion", Pagina_Navegacion, Datos, kMicrosecond);
    Registrar("Pagina/Suelo", Pagina_Suelo, Datos, kMicrosecond);
    Registrar("Pagina/Veinte_Lecturas", Pagina_Veinte_Lecturas, Datos, kMicrosecond);
    Registrar("Busqueda/Navegacion", Busqueda_Navegacion, Datos, kMicrosecond);
    Registrar("Busqueda/SQLite", Busqueda_SQLite, Datos, kMicrosecond);
    // Otros tramos de la búsqueda, para ver cuál conviene.
    for (const std::int32_t Fichas_Tramo : {0, 256, 1024}) {
        // The lambda copies Fichas_Tramo, since the loop variable is gone by the time the
        // benchmark runs.
        Registrar(("Busqueda/Tramo_" + std::to_string(Fichas_Tramo)).c_str(),
                  [Fichas_Tramo](benchmark::State& Estado, const TDatos_Banco& Datos) {
                      Busqueda_Con_Tramo(Estado, Datos, Fichas_Tramo);
                  },
                  Datos, kMicrosecond);
    }
    Registrar("Carga/TLista_Geografia", Carga_Lista_Geografia, Datos.Tabla_Grande.Ruta,
              kMillisecond);
    Registrar("Carga/Ingenua", Carga_Ingenua, Datos.Tabla_Grande.Ruta, kMillisecond);
    Registrar("Carga/TLista_Geografia/10000", Carga_Lista_Geografia, Datos.Tabla_Paginas,
              kMicrosecond);
    Registrar("Carga/Ingenua/10000", Carga_Ingenua, Datos.Tabla_Paginas, kMicrosecond);
    // Has as many lines as Tabla_Grande, so the difference from Carga/TLista_Geografia comes from
    // how the keys are spread.
    Registrar("Carga/Apinada", Carga_Lista_Geografia, Datos.Tabla_Apinada.Ruta, kMillisecond);
    Registrar("Consulta_20/1000", Consulta_20, Datos.Tabla_Pequena, kMicrosecond);
    Registrar("Consulta_20/200000", Consulta_20, Datos.Tabla_Grande, kMicrosecond);
    Registrar("Consulta_Sueltas_20/1000", Consulta_Sueltas_20, Datos.Tabla_Pequena, kMicrosecond);
    Registrar("Consulta_Sueltas_20/200000", Consulta_Sueltas_20, Datos.Tabla_Grande, kMicrosecond);
}

} // namespace

int main(int Cantidad, char** Valores) {
    // Removes the options the library knows from Valores; whatever is left is reported below and
    // ends with code 2, while a failure while running gives 1.
    benchmark::Initialize(&Cantidad, Valores);
    if (benchmark::ReportUnrecognizedArguments(Cantidad, Valores)) {
        return 2;
    }
#ifndef NDEBUG
    std::cerr << "aviso: bench_datos compilado sin optimizar; sus razones no valen como medida\n";
#endif
    try {
        // Declared first so that it is destroyed last: Datos, with its SQLite base, goes before
        // the folder holding its files is deleted.
        TCarpeta_Temporal Temporal;
        // Antes que nada: cada hijo empieza con una copia de este proceso.
        const auto Picos = Medir_Picos_Memoria(Temporal);
        const auto Datos = Preparar_Datos(Temporal);
        Registrar_Bancos(Datos);
        TReportero_Resumen Reportero;
        benchmark::RunSpecifiedBenchmarks(&Reportero);
        Imprimir_Resumen(Reportero, Picos, std::cout);
    } catch (const std::exception& Error) {
        std::cerr << "bench_datos: " << Error.what() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
