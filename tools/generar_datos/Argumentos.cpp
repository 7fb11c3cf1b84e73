/*
 * Turns the argument list into a TOrden_Generacion in one left-to-right pass and builds the help
 * text. Options and the folder may come in any order, and a repeated option keeps its last value.
 * A malformed order ends in TError_Argumentos, whose text names the culprit. Ranges are not
 * checked here: a negative count parses and is left to the generation code.
 */
#include "Argumentos.h"

#include <charconv>

namespace {

// The width of the target field sets the limits: 3000000000 is accepted for the 64-bit Fichas but
// overflows the 32-bit Lineas and throws. Semilla is unsigned, so "-1" is refused for it.
template <typename TEntero>
void Leer_Valor(const std::string& Opcion, const std::string& Texto, TEntero& Valor) {
    const auto* Fin = Texto.data() + Texto.size();
    const auto [Resto, Error] = std::from_chars(Texto.data(), Fin, Valor);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 with Resto on
    // the "x"; comparing with Fin rejects such leftovers.
    if (Texto.empty() || Error != std::errc() || Resto != Fin) {
        throw TError_Argumentos(Opcion + " necesita un número entero, no \"" + Texto + "\"");
    }
}

void Leer_Opcion(const std::string& Opcion, const std::string& Valor,
                 TParametros_Generacion& Parametros) {
    if (Opcion == "--fichas") {
        Leer_Valor(Opcion, Valor, Parametros.Fichas);
    } else if (Opcion == "--lineas") {
        Leer_Valor(Opcion, Valor, Parametros.Lineas);
    } else {
        // Reached only for --semilla, because Interpretar_Argumentos filters the names first. A
        // new option with a value needs a branch here as well, or it would overwrite the seed.
        Leer_Valor(Opcion, Valor, Parametros.Semilla);
    }
}

// "-" a secas es un nombre de carpeta como otro.
bool Es_Opcion(const std::string& Argumento) {
    return Argumento.size() > 1 && Argumento.front() == '-';
}

} // namespace

TOrden_Generacion Interpretar_Argumentos(const std::vector<std::string>& Argumentos) {
    TOrden_Generacion Orden;
    bool Hay_Carpeta = false;
    bool Solo_Carpetas = false;
    for (std::size_t Indice = 0; Indice < Argumentos.size(); ++Indice) {
        const auto& Argumento = Argumentos[Indice];
        if (Solo_Carpetas || !Es_Opcion(Argumento)) {
            if (Hay_Carpeta) {
                throw TError_Argumentos("sobra \"" + Argumento + "\": solo se admite una carpeta");
            }
            Orden.Carpeta = Argumento;
            Hay_Carpeta = true;
        } else if (Argumento == "--") {
            Solo_Carpetas = true;
        } else if (Argumento == "-h" || Argumento == "--help") {
            Orden.Peticion = TPeticion_Generacion::Ayuda;
            // Returning at once skips the folder check, so --help works alone; errors in earlier
            // arguments have already thrown.
            return Orden;
        } else if (Argumento == "--apinada") {
            Orden.Parametros.Apinada = true;
        } else if (Argumento == "--version") {
            Orden.Peticion = TPeticion_Generacion::Version;
            return Orden;
        } else if (Argumento != "--fichas" && Argumento != "--lineas" && Argumento != "--semilla") {
            throw TError_Argumentos("opción desconocida: " + Argumento);
        } else if (Indice + 1 == Argumentos.size()) {
            throw TError_Argumentos("falta el valor de " + Argumento);
        } else {
            // The increment consumes the value, so it is never tested as an option: "--fichas -5"
            // reads -5.
            Leer_Opcion(Argumento, Argumentos[++Indice], Orden.Parametros);
        }
    }
    // An empty argument does not count as an option, so it gets stored as the folder and is
    // refused here.
    if (!Hay_Carpeta || Orden.Carpeta.empty()) {
        throw TError_Argumentos("falta la carpeta donde escribir Todo.dat y Ubica.txt");
    }
    return Orden;
}

std::string Ayuda_Generar_Datos() {
    return std::string(Uso_Generar_Datos) +
           "\n"
           "Escribe en CARPETA (que crea si no existe) un Todo.dat y un Ubica.txt inventados que\n"
           "encajan entre sí; la misma semilla da siempre los mismos bytes. Nunca sobrescribe un\n"
           "archivo: si alguno de los dos ya existe, no escribe nada.\n"
           "\n"
           "  --fichas N    registros de Todo.dat (3000000)\n"
           "  --lineas M    líneas de Ubica.txt (3000)\n"
           "  --semilla S   semilla del azar (1)\n"
           "  --apinada     claves que caen juntas en un índice de dispersión fija\n"
           "  -h, --help    muestra esta ayuda y termina\n"
           "  --version     muestra la versión y termina\n"
           "\n"
           "Estado de salida: 0 si escribió los dos archivos; 1 si no pudo; 2 si la orden está\n"
           "mal escrita.\n";
}
