/*
 * Turns benchmark timings, counters and memory peaks into a table of objective, measured value and
 * verdict. The reporter collects samples per benchmark name while the runs go by, so the table
 * must be printed after they end. Its lookups return an empty optional for a name that did not
 * run, and the row builders turn that into "sin medir" instead of failing. The rows are gathered
 * first and printed last, because column widths depend on all of them.
 */
#include "Resumen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// One printed line, already formatted as text. The header of the table is an ordinary row too,
// placed first.
struct TFila {
    std::string Objetivo;
    std::string Medido;
    std::string Cumple;
};

// Formato must consume exactly one double. The result is cut at 63 bytes, which is ample for the
// short formats used here.
std::string Con_Formato(const char* Formato, double Valor) {
    char Texto[64];
    std::snprintf(Texto, sizeof Texto, Formato, Valor);
    return Texto;
}

std::string Cumple(bool Si) {
    return Si ? "sí" : "NO";
}

// Una razón A / B; sin medir si falta cualquiera de las dos (un filtro la dejó fuera).
TFila Fila_Razon(const std::string& Objetivo, std::optional<double> A, std::optional<double> B,
                 const std::function<bool(double)>& Se_Cumple) {
    // A zero or negative divisor counts as not measured, which also keeps the division below from
    // yielding infinity.
    if (!A || !B || *B <= 0) {
        return {Objetivo, "sin medir", "-"};
    }
    const double Razon = *A / *B;
    // The test sees the unrounded ratio, not the printed one: against a limit of 2, a ratio of
    // 2.004 prints as 2.00× and still gets "NO".
    return {Objetivo, Con_Formato("%.2f×", Razon), Cumple(Se_Cumple(Razon))};
}

// Columnas alineadas por caracteres, no por bytes: "×", "≤" y las tildes ocupan varios.
std::size_t Ancho(const std::string& Texto) {
    // In UTF-8, continuation bytes have the form 10xxxxxx, so masking with 0xC0 and skipping 0x80
    // counts one per character. "≤" takes three bytes but adds 1.
    return static_cast<std::size_t>(std::count_if(Texto.begin(), Texto.end(), [](char Byte) {
        return (static_cast<unsigned char>(Byte) & 0xC0) != 0x80;
    }));
}

std::string Rellenar(const std::string& Texto, std::size_t Columnas) {
    // The min keeps the unsigned subtraction from wrapping round: a text wider than the column
    // comes back whole, with no padding.
    return Texto + std::string(Columnas - std::min(Columnas, Ancho(Texto)), ' ');
}

// Works in two passes: the first finds the widest cell of each column, the second prints. The last
// column is not padded, since nothing follows it.
void Imprimir_Tabla(const std::vector<TFila>& Filas, std::ostream& Salida) {
    std::size_t Anchos[3] = {0, 0, 0};
    for (const auto& Fila : Filas) {
        Anchos[0] = std::max(Anchos[0], Ancho(Fila.Objetivo));
        Anchos[1] = std::max(Anchos[1], Ancho(Fila.Medido));
        Anchos[2] = std::max(Anchos[2], Ancho(Fila.Cumple));
    }
    for (std::size_t Indice = 0; Indice < Filas.size(); ++Indice) {
        const auto& Fila = Filas[Indice];
        Salida << Rellenar(Fila.Objetivo, Anchos[0]) << " | " << Rellenar(Fila.Medido, Anchos[1])
               << " | " << Fila.Cumple << '\n';
        // Row 0 is taken to be the header and gets the rule under it; "-+-" is as wide as " | ",
        // so the crossings line up with the bars.
        if (Indice == 0) {
            Salida << std::string(Anchos[0], '-') << "-+-" << std::string(Anchos[1], '-') << "-+-"
                   << std::string(Anchos[2], '-') << '\n';
        }
    }
}

// Una razón sin objetivo, solo para comparar.
TFila Fila_Informacion(const std::string& Que, std::optional<double> A, std::optional<double> B) {
    // Reuses the ratio and its "sin medir" handling; the verdict of the dummy predicate is thrown
    // away on the next line.
    TFila Fila = Fila_Razon(Que, A, B, [](double) { return true; });
    Fila.Cumple = "-";
    return Fila;
}

TFila Fila_Lecturas(const TReportero_Resumen& R) {
    const auto Maximo = R.Contador("Busqueda/Navegacion", "Fichas_Max");
    const auto Cota = R.Contador("Busqueda/Navegacion", "Cota");
    const auto Media = R.Contador("Busqueda/Navegacion", "Fichas_Media");
    // The bound is appended only when its counter exists, so the row keeps a readable objective
    // even if the benchmark was filtered out.
    const std::string Objetivo = "fichas leídas por búsqueda ≤ ⌈log2 N⌉ + 1" +
                                 (Cota ? Con_Formato(" = %.0f", *Cota) : std::string());
    if (!Maximo || !Cota || !Media) {
        return {Objetivo, "sin medir", "-"};
    }
    // The verdict rests on the worst search, not on the mean, which is printed just for context.
    return {Objetivo, Con_Formato("máx. %.0f", *Maximo) + Con_Formato(", media %.1f", *Media),
            Cumple(*Maximo <= *Cota)};
}

TFila Fila_Memoria(const TPicos_Memoria& Picos) {
    const long Diferencia = Picos.Maximo_Fichas - Picos.Veinte_Fichas;
    // Both peaks are in KiB, so the 1 MiB margin is 1024, and a difference of exactly 1024 still
    // passes.
    return {"pico de memoria con 2.147.483.647 fichas ≤ con 20 fichas + 1 MiB",
            std::to_string(Diferencia) + " KiB (" + std::to_string(Picos.Maximo_Fichas) +
                " frente a " + std::to_string(Picos.Veinte_Fichas) + " KiB)",
            Cumple(std::labs(Diferencia) <= 1024)};
}

std::string En_MiB(double KiB) {
    return Con_Formato("%.1f MiB", KiB / 1024);
}

// El pico de cargar cada Ubica.txt frente a lo que la tabla guardó de él y, si lo tiene, frente a
// su objetivo propio.
void Filas_Tablas(const std::vector<TPico_Tabla>& Tablas, std::vector<TFila>& Filas) {
    for (const TPico_Tabla& Tabla : Tablas) {
        // Guardado is in bytes while the peak is in KiB, hence the division. For 10 MiB kept, the
        // limit is 2 × 10240 + 32768 = 53248 KiB, or 52 MiB.
        const double Guardado_KiB = static_cast<double>(Tabla.Guardado) / 1024;
        const double Limite_KiB = 2 * Guardado_KiB + 32 * 1024;
        Filas.push_back({"pico cargando Ubica.txt (" + Tabla.Nombre + ") ≤ 2× lo guardado + 32 MiB",
                         En_MiB(static_cast<double>(Tabla.Pico_KiB)) + " (guardado " +
                             En_MiB(Guardado_KiB) + ")",
                         Cumple(static_cast<double>(Tabla.Pico_KiB) <= Limite_KiB)});
        // Only tables with a target of their own get this second row, judged on the same peak.
        if (Tabla.Objetivo_KiB) {
            Filas.push_back({"pico cargando Ubica.txt (" + Tabla.Nombre + ") ≤ " +
                                 En_MiB(static_cast<double>(*Tabla.Objetivo_KiB)),
                             En_MiB(static_cast<double>(Tabla.Pico_KiB)),
                             Cumple(Tabla.Pico_KiB <= *Tabla.Objetivo_KiB)});
        }
    }
}

} // namespace

void TReportero_Resumen::ReportRuns(const std::vector<Run>& Ejecuciones) {
    for (const auto& Ejecucion : Ejecuciones) {
        // Aggregates such as the mean would be counted as extra samples, and a run with zero
        // iterations would divide by zero below.
        if (Ejecucion.run_type != Run::RT_Iteration || Ejecucion.error_occurred ||
            Ejecucion.iterations == 0) {
            continue;
        }
        // The key is the function name alone, so repetitions of a benchmark share one entry. The
        // names passed to Segundos and Contador must match it exactly.
        auto& Medida = Medidas[Ejecucion.run_name.function_name];
        Medida.Segundos.push_back(Ejecucion.real_accumulated_time /
                                  static_cast<double>(Ejecucion.iterations));
        // Counters are replaced, not accumulated: the last valid repetition wins, while the times
        // keep one sample per repetition.
        Medida.Contadores = Ejecucion.counters;
    }
    ConsoleReporter::ReportRuns(Ejecuciones);
}

std::optional<double> TReportero_Resumen::Segundos(const std::string& Banco) const {
    const auto Medida = Medidas.find(Banco);
    if (Medida == Medidas.end()) {
        return std::nullopt;
    }
    // Works on a copy because nth_element reorders its input and this method is const. The copy is
    // never empty, as ReportRuns adds a sample whenever it creates an entry.
    std::vector<double> Segundos = Medida->second.Segundos;
    const auto Medio = Segundos.begin() + static_cast<std::ptrdiff_t>(Segundos.size() / 2);
    std::nth_element(Segundos.begin(), Medio, Segundos.end());
    if (Segundos.size() % 2 == 1) {
        return *Medio;
    }
    // With an even count, Medio is the upper middle value and the largest element before it is the
    // lower one. For 4, 1, 3, 2 those are 3 and 2, giving 2.5.
    return (*Medio + *std::max_element(Segundos.begin(), Medio)) / 2;
}

// Empty both for an unknown benchmark and for a known one that lacks this counter; callers treat
// the two cases alike.
std::optional<double> TReportero_Resumen::Contador(const std::string& Banco,
                                                   const std::string& Nombre) const {
    const auto Medida = Medidas.find(Banco);
    if (Medida == Medidas.end()) {
        return std::nullopt;
    }
    const auto Valor = Medida->second.Contadores.find(Nombre);
    if (Valor == Medida->second.Contadores.end()) {
        return std::nullopt;
    }
    return Valor->second.value;
}

void Imprimir_Resumen(const TReportero_Resumen& R, const TPicos_Memoria& Picos,
                      std::ostream& Salida) {
    const auto Pagina = R.Segundos("Pagina/Navegacion");
    const auto Consulta_Pequena = R.Segundos("Consulta_20/1000");
    const auto Consulta_Grande = R.Segundos("Consulta_20/200000");
    // The header must stay first, since Imprimir_Tabla underlines row 0. For "faster than"
    // objectives the slower rival goes in as A, so a larger ratio is better; for "at most"
    // objectives the measured item is A. A divisor of 1.0 passes through a counter that is already
    // a ratio. The lookup comparison is bounded on both sides, from about 0.67 to 1.5.
    std::vector<TFila> Filas{
        {"objetivo", "medido", "cumple"},
        Fila_Razon("página ≤ 2× el suelo (1 pread de 160 B + 20 búsquedas hash)", Pagina,
                   R.Segundos("Pagina/Suelo"), [](double Razon) { return Razon <= 2; }),
        Fila_Razon("página ≥ 5× más rápida que 20 pread de 8 B",
                   R.Segundos("Pagina/Veinte_Lecturas"), Pagina,
                   [](double Razon) { return Razon >= 5; }),
        Fila_Razon("búsqueda + página más rápida que SQLite (LIMIT 21)",
                   R.Segundos("Busqueda/SQLite"), R.Segundos("Busqueda/Navegacion"),
                   [](double Razon) { return Razon > 1; }),
        Fila_Lecturas(R),
        Fila_Razon("carga de 200.000 líneas ≥ 4× más rápida que getline + substr",
                   R.Segundos("Carga/Ingenua"), R.Segundos("Carga/TLista_Geografia"),
                   [](double Razon) { return Razon >= 4; }),
        Fila_Razon("carga de 10.000 líneas ≥ 4× más rápida que getline + substr",
                   R.Segundos("Carga/Ingenua/10000"), R.Segundos("Carga/TLista_Geografia/10000"),
                   [](double Razon) { return Razon >= 4; }),
        Fila_Razon("carga de 200.000 claves apiñadas ≤ 3× la de 200.000 líneas",
                   R.Segundos("Carga/Apinada"), R.Segundos("Carga/TLista_Geografia"),
                   [](double Razon) { return Razon <= 3; }),
        Fila_Razon("20 búsquedas en 200.000 entradas / en 1.000, dentro de 1,5×", Consulta_Grande,
                   Consulta_Pequena, [](double Razon) { return Razon <= 1.5 && Razon >= 1 / 1.5; }),
        Fila_Informacion("(información) las mismas 20 búsquedas una a una: 200.000 / 1.000",
                         R.Segundos("Consulta_Sueltas_20/200000"),
                         R.Segundos("Consulta_Sueltas_20/1000")),
        Fila_Razon("Memoria() ≤ 3× el tamaño de Ubica.txt (200.000 líneas)",
                   R.Contador("Carga/TLista_Geografia", "Memoria_Relativa"), 1.0,
                   [](double Razon) { return Razon <= 3; }),
        Fila_Memoria(Picos),
    };
    // Table rows vary in number, so they are appended after the fixed ones and before printing, to
    // take part in the column widths.
    Filas_Tablas(Picos.Tablas, Filas);
    Salida << '\n';
    Imprimir_Tabla(Filas, Salida);
}
