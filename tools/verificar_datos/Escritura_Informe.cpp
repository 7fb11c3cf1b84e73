/*
 * Writes a finished report as text: first the records, then the geography or a line saying
 * Ubica.txt does not exist, and last the result. That result depends on record order alone;
 * repeated numbers, leftover bytes and absent codes are printed without changing it. The findings
 * that keep examples share one helper, which leaves the line break to its caller.
 */
#include "Escritura_Informe.h"

#include "Plataforma.h"

#include <string>

namespace {

// "N (a, b, c, …)": el total, los ejemplos guardados y "…" si hubo más.
template <class TEjemplos, class TEscribir>
void Escribir_Total(std::ostream& Salida, std::int64_t Total, const TEjemplos& Ejemplos,
                    TEscribir Escribir_Uno) {
    Salida << Total;
    // With no examples the total stands alone, as in "0", without parentheses.
    if (Ejemplos.empty()) {
        return;
    }
    Salida << " (";
    for (std::size_t Orden = 0; Orden < Ejemplos.size(); ++Orden) {
        Salida << (Orden > 0 ? ", " : "");
        Escribir_Uno(Ejemplos[Orden]);
    }
    // The total can exceed the stored examples: 12 cases with 10 stored end in ", …)", while 3
    // with 3 stored end in ")".
    Salida << (Total > static_cast<std::int64_t>(Ejemplos.size()) ? ", …)" : ")");
}

void Escribir_Orden(std::ostream& Salida, const TInforme_Fichas& Fichas) {
    Salida << "  Orden por número: ";
    if (Fichas.Ordenado()) {
        Salida << "ascendente\n";
        return;
    }
    // Primer_Desorden can be dereferenced here because Ordenado() is false only when it holds a
    // value.
    Salida << "DESORDENADO; primer registro fuera de orden: " << *Fichas.Primer_Desorden
           << "; registros menores que el anterior: " << Fichas.Total_Desordenes << "\n";
}

void Escribir_Ausentes(std::ostream& Salida, const TInforme_Fichas& Fichas) {
    Salida << "  Registros con un código sin entrada en la tabla: ";
    // An empty optional means that no comparison was made, which differs from a comparison that
    // found nothing and prints zeros.
    if (!Fichas.Codigos_Ausentes) {
        Salida << "sin comprobar, falta Ubica.txt\n";
        return;
    }
    const TCodigos_Ausentes& Ausentes = *Fichas.Codigos_Ausentes;
    // Records and distinct codes are separate counts: five records sharing one absent code print 5
    // and then 1.
    Salida << Ausentes.Total_Fichas << "; códigos distintos: ";
    Escribir_Total(Salida, Ausentes.Total_Codigos, Ausentes.Primeros_Codigos,
                   [&](const std::string& Codigo) { Salida << Codigo; });
    Salida << "\n";
}

void Escribir_Fichas(std::ostream& Salida, const TInforme_Fichas& Fichas) {
    Salida << Plataforma::Ruta_Visible(Fichas.Ruta) << "\n  Registros: " << Fichas.Total_Fichas
           << "\n";
    Escribir_Orden(Salida, Fichas);
    Salida << "  Registros que repiten el número del anterior: ";
    // A single repeat prints as "1 (registro 7: 1234)".
    Escribir_Total(Salida, Fichas.Total_Repetidos, Fichas.Primeros_Repetidos,
                   [&](const TNumero_Repetido& Repetido) {
                       Salida << "registro " << Repetido.Indice << ": " << Repetido.Numero;
                   });
    Salida << "\n  Bytes de un registro incompleto al final: " << Fichas.Bytes_Sobrantes << "\n";
    Escribir_Ausentes(Salida, Fichas);
}

void Escribir_Geografia(std::ostream& Salida, const TInforme_Geografia& Geografia) {
    Salida << Plataforma::Ruta_Visible(Geografia.Ruta) << "\n  Líneas: " << Geografia.Total_Lineas
           << "\n  Claves repetidas: ";
    Escribir_Total(Salida, Geografia.Total_Claves_Repetidas, Geografia.Primeras_Claves_Repetidas,
                   [&](const TClave_Repetida& Repetida) {
                       Salida << Repetida.Clave << " en la línea " << Repetida.Linea
                              << ", ya en la " << Repetida.Linea_Primera;
                   });
    Salida << "\n  Líneas sin \"/\": ";
    Escribir_Total(Salida, Geografia.Total_Lineas_Sin_Barra, Geografia.Primeras_Lineas_Sin_Barra,
                   [&](std::int64_t Linea) { Salida << Linea; });
    Salida << "\n";
}

} // namespace

void Escribir_Informe(std::ostream& Salida, const TInforme_Verificacion& Informe) {
    Escribir_Fichas(Salida, Informe.Fichas);
    if (Informe.Geografia) {
        Escribir_Geografia(Salida, *Informe.Geografia);
    } else {
        // The file name is appended directly, so Directorio must already end in a separator.
        Salida << Informe.Directorio << "Ubica.txt: no existe\n";
    }
    Salida << (Informe.Fichas.Ordenado() ? "Resultado: los registros están ordenados.\n"
                                         : "Resultado: los registros NO están ordenados.\n");
}
