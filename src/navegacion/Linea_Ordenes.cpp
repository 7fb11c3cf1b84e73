/*
 * Turns the arguments of two commands into a TOrden_Programa and builds their help and version
 * texts. In Interpretar_Linea_Ordenes the number follows --buscar; in Interpretar_Orden_Buscar it
 * is the first plain value. Both rely on Es_Opcion, Peticion and Poner_Carpeta, so they agree on
 * what an option is and on admitting a single folder. A badly written order is thrown as
 * TError_Linea_Ordenes, while judging the number is left to the search.
 */
#include "Linea_Ordenes.h"

#include "Carpetas_Datos.h"
#include "Plataforma.h"

namespace {

void Poner_Carpeta(TOrden_Programa& Orden, const std::string& Argumento) {
    // A second folder fails even if it repeats the first.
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
    // The size test also protects front() from an empty string, which therefore counts as a value
    // and not as an option.
    return Argumento.size() > 1 && Argumento.front() == '-';
}

// -h, --help o --version, si Argumento es una de ellas.
std::optional<TAccion_Programa> Peticion(const std::string& Argumento) {
    if (Argumento == "-h" || Argumento == "--help") {
        return TAccion_Programa::Ayuda;
    }
    if (Argumento == "--version") {
        return TAccion_Programa::Version;
    }
    return std::nullopt;
}

// Lo que dicen las ayudas de las dos órdenes: las peticiones y el estado de salida.
constexpr const char* Peticiones = "  -h, --help       muestra esta ayuda y termina\n"
                                   "  --version        muestra la versión y termina\n";
// Keep this in step with the code: Buscar_Sin_Ventana returns 0 or 1, and the console main returns
// 2 when it catches TError_Linea_Ordenes.
constexpr const char* Estados_Salida =
    "Estado de salida: 0 si todo fue bien; 1 si falta Todo.dat, el número no vale, un archivo\n"
    "no se pudo leer o la salida no se pudo escribir; 2 si la orden está mal escrita.\n";

} // namespace

TOrden_Programa Interpretar_Linea_Ordenes(const std::vector<std::string>& Argumentos) {
    TOrden_Programa Orden;
    bool Solo_Carpetas = false;
    for (std::size_t Indice = 0; Indice < Argumentos.size(); ++Indice) {
        const std::string& Argumento = Argumentos[Indice];
        // After "--" everything is a folder, even a second "--" or "--buscar": the arguments "--"
        // and "-datos" give the folder "-datos".
        if (Solo_Carpetas || !Es_Opcion(Argumento)) {
            Poner_Carpeta(Orden, Argumento);
        } else if (Argumento == "--") {
            Solo_Carpetas = true;
        } else if (const auto Pedida = Peticion(Argumento)) {
            // A request ends the reading at once, so "--help --otra" shows the help while "--otra
            // --help" throws. The number and folder read so far are dropped; Datos_Usuario is
            // kept, but only if its option came earlier.
            return {*Pedida, {}, {}, Orden.Datos_Usuario};
        } else if (Argumento == "--datos-usuario") {
            Orden.Datos_Usuario = true;
        } else if (Argumento != "--buscar") {
            // Any other option stops here, so the branches below deal only with --buscar.
            throw TError_Linea_Ordenes("opción desconocida: " + Argumento);
        } else if (Orden.Accion == TAccion_Programa::Buscar) {
            throw TError_Linea_Ordenes("--buscar solo se admite una vez");
        } else if (Indice + 1 == Argumentos.size()) {
            throw TError_Linea_Ordenes("falta el número de --buscar");
        } else {
            // El número va tal cual, aunque empiece por "-": la búsqueda decide si vale.
            Orden.Accion = TAccion_Programa::Buscar;
            // Advancing Indice keeps the loop from reading the number again as an option or
            // folder: "--buscar --help" searches for "--help" instead of showing the help.
            Orden.Numero = Argumentos[++Indice];
        }
    }
    return Orden;
}

std::string Texto_Ayuda(const std::string& Nombre, bool Datos_Usuario,
                        const TLugares_Datos& Lugares) {
    std::string Texto = "Uso: " + Nombre + " [CARPETA]\n" + "     " + Nombre +
                        " --buscar NÚMERO [CARPETA]\n"
                        "Consulta números de cédula en Todo.dat con los nombres geográficos de "
                        "Ubica.txt.\n";
    const auto Carpetas = Carpetas_Busqueda(Datos_Usuario, Lugares);
    // A single folder means that the user's was not requested or is not known, so there is no
    // order to explain.
    if (Carpetas.size() == 1) {
        Texto += "Lee los dos archivos de CARPETA; sin ella, de la carpeta del ejecutable.\n";
    } else {
        Texto += "Lee los dos archivos de CARPETA; sin ella, de la primera de estas carpetas que\n"
                 "tenga un Todo.dat:\n";
        for (std::size_t Lugar = 0; Lugar < Carpetas.size(); ++Lugar) {
            // The labels go by position and depend on Carpetas_Busqueda returning the user's
            // folder first and the executable's second; a change of order there must be made here
            // too.
            Texto += "  " + std::to_string(Lugar + 1) + ". " +
                     Plataforma::Ruta_Visible(Carpetas[Lugar]) +
                     (Lugar == 0 ? " (la carpeta de datos del usuario)\n"
                                 : " (la carpeta del programa)\n");
        }
        Texto += "Sin Todo.dat en ninguna, el aviso nombra la primera: créela y copie ahí\n"
                 "Todo.dat y Ubica.txt.\n";
    }
    Texto += "\n"
             "  --buscar NÚMERO  sin ventana: busca NÚMERO como el botón «Buscar» y escribe la\n"
             "                   página que mostraría, una ficha por línea, con las cinco\n"
             "                   columnas separadas por tabuladores\n";
    // With Datos_Usuario already on, the option would change nothing, so the help leaves it out.
    if (!Datos_Usuario) {
        Texto += "  --datos-usuario  sin CARPETA, lee antes de la carpeta de datos del usuario\n"
                 "                   ";
        Texto += Lugares.Usuario ? "(" + Plataforma::Ruta_Visible(*Lugares.Usuario) + ") " : "";
        Texto += "si tiene un Todo.dat\n";
    }
    // The conversion to std::string is needed because two C strings cannot be joined with +.
    Texto += std::string(Peticiones) +
             "  --               lo que sigue es la carpeta, aunque empiece por \"-\"\n"
             "\n"
             "En guiones, mejor consultacedulas-buscar, que hace lo mismo que --buscar sin cargar\n"
             "las bibliotecas de las ventanas.\n"
             "\n" +
             std::string(Estados_Salida);
    return Texto;
}

std::string Texto_Version() {
    // CONSULTA_VERSION has to be a macro that expands to a string literal, since it is joined to
    // its neighbours at compile time.
    return "ConsultaCedulas " CONSULTA_VERSION "\n";
}

TOrden_Programa Interpretar_Orden_Buscar(const std::vector<std::string>& Argumentos) {
    // The action is Buscar from the start; only a help or version request replaces it.
    TOrden_Programa Orden{TAccion_Programa::Buscar, {}, {}};
    bool Hay_Numero = false;
    bool Solo_Valores = false;
    for (const std::string& Argumento : Argumentos) {
        if (!Solo_Valores && Es_Opcion(Argumento)) {
            if (Argumento == "--") {
                Solo_Valores = true;
            } else if (const auto Pedida = Peticion(Argumento)) {
                return {*Pedida, {}, {}, Orden.Datos_Usuario};
            } else if (Argumento == "--datos-usuario") {
                Orden.Datos_Usuario = true;
            } else {
                throw TError_Linea_Ordenes("opción desconocida: " + Argumento);
            }
        } else if (!Hay_Numero) {
            // Hay_Numero, and not an empty Numero, tells whether the number came, so an empty
            // argument takes its place too. "123 datos" gives the number "123" and the folder
            // "datos"; a third value makes Poner_Carpeta throw.
            Orden.Numero = Argumento;
            Hay_Numero = true;
        } else {
            Poner_Carpeta(Orden, Argumento);
        }
    }
    // This is checked after the loop because the number may follow options, and because --help and
    // --version, which return earlier, do not need one.
    if (!Hay_Numero) {
        throw TError_Linea_Ordenes("falta el número que se busca");
    }
    return Orden;
}

std::string Texto_Ayuda_Buscar() {
    return "Uso: consultacedulas-buscar NÚMERO [CARPETA]\n"
           "Busca NÚMERO en Todo.dat como el botón «Buscar» de ConsultaCedulas y escribe la\n"
           "página que la ventana mostraría: una ficha por línea, con las cinco columnas\n"
           "separadas por tabuladores, en UTF-8. Lee Todo.dat y Ubica.txt de CARPETA; sin ella,\n"
           "de la carpeta del ejecutable. Escribe lo mismo que ConsultaCedulas --buscar, sin\n"
           "cargar las bibliotecas de las ventanas: es la orden para los guiones.\n"
           "\n"
           "  --datos-usuario  sin CARPETA, lee antes de la carpeta de datos del usuario si\n"
           "                   tiene un Todo.dat\n" +
           std::string(Peticiones) +
           "  --               lo que sigue es el número y la carpeta, aunque empiecen por \"-\"\n"
           "\n" +
           std::string(Estados_Salida);
}

std::string Texto_Version_Buscar() {
    return "consultacedulas-buscar (ConsultaCedulas) " CONSULTA_VERSION "\n";
}
