/*
 * Turns the argument list into a TOrden_Programa in a single left-to-right pass and supplies the
 * fixed help and version texts. Folders go through Poner_Carpeta, which accepts one, and a badly
 * written order leaves as TError_Linea_Ordenes. Nothing here touches the disk or checks that the
 * number is made of digits.
 */
#include "Linea_Ordenes.h"

namespace {

void Poner_Carpeta(TOrden_Programa& Orden, const std::string& Argumento) {
    if (Orden.Carpeta) {
        throw TError_Linea_Ordenes("sobra \"" + Argumento + "\": solo se admite una carpeta");
    }
    // Un texto vacío no es una carpeta: acabaría leyendo de la raíz.
    if (Argumento.empty()) {
        throw TError_Linea_Ordenes("la carpeta no puede ser un texto vacío");
    }
    Orden.Carpeta = Argumento;
}

// "-" a secas es un nombre de carpeta como otro.
bool Es_Opcion(const std::string& Argumento) {
    return Argumento.size() > 1 && Argumento.front() == '-';
}

} // namespace

TOrden_Programa Interpretar_Linea_Ordenes(const std::vector<std::string>& Argumentos) {
    TOrden_Programa Orden;
    // Once "--" sets this, each later argument is a folder: "-- -h" gives the folder "-h", and a
    // second "--" is itself taken as a folder name.
    bool Solo_Carpetas = false;
    for (std::size_t Indice = 0; Indice < Argumentos.size(); ++Indice) {
        const std::string& Argumento = Argumentos[Indice];
        if (Solo_Carpetas || !Es_Opcion(Argumento)) {
            Poner_Carpeta(Orden, Argumento);
        } else if (Argumento == "--") {
            Solo_Carpetas = true;
        } else if (Argumento == "-h" || Argumento == "--help") {
            // Returns a fresh order, dropping any folder or number already read and leaving the
            // rest unchecked: "--help --x" gives help, but "--x --help" throws at "--x".
            return {TAccion_Programa::Ayuda, {}, {}};
        } else if (Argumento == "--version") {
            return {TAccion_Programa::Version, {}, {}};
        } else if (Argumento != "--buscar") {
            // Past this test the argument can only be "--buscar", so the remaining branches deal
            // with its repetition and its value.
            throw TError_Linea_Ordenes("opción desconocida: " + Argumento);
        } else if (Orden.Accion == TAccion_Programa::Buscar) {
            throw TError_Linea_Ordenes("--buscar solo se admite una vez");
        } else if (Indice + 1 == Argumentos.size()) {
            // Tested before the index moves, so the read of the next argument below stays inside
            // the vector.
            throw TError_Linea_Ordenes("falta el número de --buscar");
        } else {
            // El número va tal cual, aunque empiece por "-": la búsqueda decide si vale.
            Orden.Accion = TAccion_Programa::Buscar;
            // The increment consumes the value, so the loop does not read it again as an option or
            // folder: "--buscar --help datos" searches for "--help" in "datos".
            Orden.Numero = Argumentos[++Indice];
        }
    }
    return Orden;
}

std::string Texto_Ayuda() {
    return "Uso: ConsultaCedulas [CARPETA]\n"
           "     ConsultaCedulas --buscar NÚMERO [CARPETA]\n"
           "Consulta números de cédula en Todo.dat con los nombres geográficos de Ubica.txt.\n"
           "Lee los dos archivos de CARPETA; sin ella, de la carpeta del ejecutable.\n"
           "\n"
           "  --buscar NÚMERO  sin ventana: busca NÚMERO como el botón «Buscar» y escribe la\n"
           "                   página que mostraría, una ficha por línea, con las cinco\n"
           "                   columnas separadas por tabuladores\n"
           "  -h, --help       muestra esta ayuda y termina\n"
           "  --version        muestra la versión y termina\n"
           "  --               lo que sigue es la carpeta, aunque empiece por \"-\"\n"
           "\n"
           "Estado de salida: 0 si todo fue bien; 1 si falta Todo.dat, el número no vale o un\n"
           "archivo no se pudo leer; 2 si la orden está mal escrita.\n";
}

std::string Texto_Version() {
    // The literals are joined at compile time, so CONSULTA_VERSION must be a macro that expands to
    // a string literal.
    return "ConsultaCedulas " CONSULTA_VERSION "\n";
}
