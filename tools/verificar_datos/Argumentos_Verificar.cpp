/*
 * Turns the verifier's command-line arguments into an order and supplies its help text. One scan
 * from left to right decides everything, and the first argument that settles the outcome ends it.
 */
#include "Argumentos_Verificar.h"

TOrden_Verificacion Interpretar_Orden_Verificacion(const std::vector<std::string>& Argumentos) {
    TOrden_Verificacion Orden;
    // A separate flag is needed because Carpeta already starts as ".", which the user may also
    // type.
    bool Hay_Carpeta = false;
    bool Solo_Carpetas = false;
    for (const std::string& Argumento : Argumentos) {
        // "-" a secas es un nombre de carpeta como otro.
        const bool Opcion = !Solo_Carpetas && Argumento.size() > 1 && Argumento.front() == '-';
        // Once this is seen nothing counts as an option, so a second "--" is taken as a folder
        // name.
        if (Opcion && Argumento == "--") {
            Solo_Carpetas = true;
        } else if (Opcion && (Argumento == "-h" || Argumento == "--help")) {
            // Drops any folder already read and ignores what follows: "-h --otra" shows the help,
            // while "--otra -h" throws.
            return {TPeticion_Verificacion::Ayuda, {}};
        } else if (Opcion && Argumento == "--version") {
            return {TPeticion_Verificacion::Version, {}};
        } else if (Opcion) {
            throw TError_Orden_Verificacion("opción desconocida: " + Argumento);
        } else if (Hay_Carpeta) {
            throw TError_Orden_Verificacion("sobra \"" + Argumento +
                                            "\": solo se admite una carpeta");
        } else {
            Orden.Carpeta = Argumento;
            Hay_Carpeta = true;
        }
    }
    return Orden;
}

std::string Ayuda_Verificar_Datos() {
    return std::string(Uso_Verificar_Datos) +
           "\n"
           "Revisa el Todo.dat y el Ubica.txt de CARPETA (la actual si no se da) sin escribir\n"
           "nada: orden de los registros (y el primero desordenado), números repetidos, bytes de\n"
           "un registro incompleto, códigos sin entrada en la tabla, claves repetidas y líneas\n"
           "sin ninguna \"/\".\n"
           "\n"
           "  -h, --help    muestra esta ayuda y termina\n"
           "  --version     muestra la versión y termina\n"
           "\n"
           "Estado de salida: 0 si los registros están ordenados; 1 si no lo están; 2 si falta\n"
           "Todo.dat, un archivo no se puede leer o la orden está mal escrita.\n";
}
