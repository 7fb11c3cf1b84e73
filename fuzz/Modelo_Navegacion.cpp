/*
 * Predicts, from file contents held in memory, what a paged browser of 8-byte records shows and
 * reports. Starting, moving and searching change a small state (position, total, flags and
 * counters), and Vista rebuilds the whole visible grid from it on demand. Moves and successful
 * searches end in Mostrar_Pagina, which keeps the position within bounds and writes the counter
 * text. Until Arrancar has opened the records, they give I/O error 103 instead.
 */
#include "Modelo_Navegacion.h"

#include "Plataforma.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <map>
#include <utility>

namespace {

// Una clave repetida (gana la última), una línea sin municipio, CRLF, una línea vacía, otra
// sin "/" y bytes Windows-1252 fuera de ASCII.
constexpr std::string_view Contenido_Ubicacion =
    "000000/Viejo/Viejo/Viejo/\r\n"
    "010203/Estado A\xF1il/ Distrito Uno /\xC9ste \x80/\r\n"
    "000000/Estado Cero/Distrito Cero/Municipio Cero/\n"
    "10005255/Estado Largo/Distrito Largo/\n"
    "\n"
    "sin barras\n";

// The expected parse of Contenido_Ubicacion, written by hand, so both must change together. Keys
// have the form that Fila_De_Ficha prints, thus 10005255 becomes 100-05-255. Spaces around names
// are kept, and the Windows-1252 bytes F1 and 80 appear as ñ and €.
const std::map<std::string, std::array<std::string, 3>>& Nombres_Ubicacion() {
    static const std::map<std::string, std::array<std::string, 3>> Nombres{
        {"00-00-00", {"Estado Cero", "Distrito Cero", "Municipio Cero"}},
        {"01-02-03", {"Estado A\u00F1il", " Distrito Uno ", "\u00C9ste \u20AC"}},
        {"100-05-255", {"Estado Largo", "Distrito Largo", ""}},
    };
    return Nombres;
}

// Zero gives an empty text, so a page at position 0 of 20 records has the counter "20 / ".
std::string Formato_Modelo(std::int64_t Valor, const std::string& Separador) {
    if (Valor == 0) {
        return "";
    }
    const std::string Cifras = std::to_string(Valor < 0 ? -Valor : Valor);
    std::string Texto = Valor < 0 ? "-" : "";
    for (std::size_t Indice = 0; Indice < Cifras.size(); ++Indice) {
        // A separator goes in where the digits left are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5. Index 0 is excluded so that 123 does not start with
        // one.
        if (Indice > 0 && (Cifras.size() - Indice) % 3 == 0) {
            Texto += Separador;
        }
        Texto += Cifras[Indice];
    }
    return Texto;
}

TDesenlace Archivo_No_Abierto() {
    return {TDesenlace::TTipo::Entrada_Salida, 103, "I/O error 103"};
}

} // namespace

std::string_view Tabla_Ubicacion() {
    return Contenido_Ubicacion;
}

// The number is stored little-endian in bytes 4 to 7 of the record, so it is read from the top
// byte down: 01 02 00 00 gives 513. Indice must point at a complete record, as there is no bounds
// check.
std::int32_t Numero_En(std::string_view Fichas, std::int64_t Indice) {
    std::uint32_t Valor = 0;
    for (int Byte = 7; Byte >= 4; --Byte) {
        Valor = Valor << 8 | static_cast<unsigned char>(Fichas[8 * Indice + Byte]);
    }
    return static_cast<std::int32_t>(Valor);
}

TModelo_Navegacion::TModelo_Navegacion(TEscenario Escenario) : Datos(std::move(Escenario)) {
    // The division drops an incomplete record at the end. Datos is read here because Escenario has
    // already been moved from.
    for (std::size_t Indice = 0; Indice < Datos.Fichas.size() / 8; ++Indice) {
        Numeros.push_back(Numero_En(Datos.Fichas, static_cast<std::int64_t>(Indice)));
    }
}

TDesenlace TModelo_Navegacion::Arrancar() {
    // Without the records file, the start leaves a message and a termination request but still
    // returns a default outcome, not an error.
    if (!Datos.Hay_Fichas) {
        Mensajes.push_back("Error fatal en la Aplicación. El archivo \"" +
                           Plataforma::Ruta_Visible(Datos.Carpeta + "/Todo.dat") + "\" no existe");
        ++Terminaciones;
        return {};
    }
    Preparada = true;
    // A missing location table is not fatal: the start goes on, and the rows show codes without
    // names.
    if (Datos.Hay_Ubicacion) {
        Cargada = true;
    } else {
        Mensajes.push_back("No existe la Tabla de Ubicación Geográfica");
    }
    Abierto = true;
    Total = static_cast<std::int64_t>(Datos.Fichas.size() / 8);
    // Posicion is the zero-based index of the record on grid row 1. It starts at 1, and
    // Mostrar_Pagina lowers it to 0 when there are 20 records or fewer.
    Posicion = 1;
    const TDesenlace Desenlace = Mostrar_Pagina();
    ++Enfoques;
    return Desenlace;
}

TDesenlace TModelo_Navegacion::Buscar(const std::string& Texto) {
    // Empty text or any character other than a digit is ignored, with no message and no change of
    // state.
    if (Texto.empty() ||
        !std::all_of(Texto.begin(), Texto.end(), [](char C) { return C >= '0' && C <= '9'; })) {
        return {};
    }
    std::int64_t Numero = 0;
    for (const char C : Texto) {
        Numero = Numero * 10 + (C - '0');
        // Checking after each digit keeps the 64-bit value from overflowing, however long the text
        // is. 2147483647 is accepted, 2147483648 gives the conversion error, and this happens
        // before testing whether the file is open.
        if (Numero > std::numeric_limits<std::int32_t>::max()) {
            return {TDesenlace::TTipo::Conversion, 0,
                    "'" + Texto + "' is not a valid integer value"};
        }
    }
    return Buscar_Numero(Numero);
}

TVista TModelo_Navegacion::Vista() const {
    TVista Vista;
    Vista.Contador = Contador;
    Vista.Mensajes = Mensajes;
    Vista.Terminaciones = Terminaciones;
    Vista.Enfoques = Enfoques;
    // Headings and widths depend on Preparada, data rows on Dibujada, so the grid can have
    // headings alone.
    if (Preparada) {
        for (int Columna = 0; Columna < Columnas; ++Columna) {
            Vista.Anchos[Columna] = Columnas_Rejilla[Columna].Ancho;
            Vista.Rejilla[0][Columna].Texto = Columnas_Rejilla[Columna].Cabecera;
            Vista.Rejilla[0][Columna].Alineacion = TAlineacion::Centro;
        }
    }
    if (Dibujada) {
        // Stops at a full page or at the last record, whichever comes first; with 5 records, rows
        // 6 onwards keep their default cells.
        for (std::int64_t Fila = 1; Fila <= Filas && Posicion + Fila - 1 < Total; ++Fila) {
            Vista.Rejilla[Fila] = Fila_De_Ficha(Posicion + Fila - 1);
        }
    }
    return Vista;
}

// Accepts any target, even one out of range, because Mostrar_Pagina corrects it.
TDesenlace TModelo_Navegacion::Mover_A(std::int64_t Nueva) {
    Posicion = Nueva;
    return Mostrar_Pagina();
}

// Negativa pasa a 1, después nada pasa de Total - 20, y lo que quede negativo (menos de una
// página de fichas) pasa a 0.
TDesenlace TModelo_Navegacion::Mostrar_Pagina() {
    if (Posicion < 0) {
        Posicion = 1;
    }
    // With 100 records, a position of 95 becomes 80, so the last page is full. With 5 it becomes
    // -15, which is why the negative test is repeated afterwards.
    if (Posicion > Total - Filas) {
        Posicion = Total - Filas;
    }
    if (Posicion < 0) {
        Posicion = 0;
    }
    // The limits are applied before this test, so a move without an open file still alters
    // Posicion, yet leaves the counter text and Leidas alone.
    if (!Abierto) {
        return Archivo_No_Abierto();
    }
    Dibujada = true;
    // Reads are counted per record shown, adding to those made by Bisecar.
    Leidas += std::min(Filas, Total - Posicion);
    Contador =
        Formato_Modelo(Total, Datos.Separador) + " / " + Formato_Modelo(Posicion, Datos.Separador);
    return {};
}

// Bisección sobre el arreglo de números. Bajo y Alto son cotas exclusivas y el sondeo cae en su
// punto medio, truncado. Cada paso hace todas sus pruebas: el acierto fija la posición en el
// sondeo, pero si las cotas que deja el paso están cerradas, la posición es la anterior al
// sondeo, haya acierto o no. Un sondeo en el final o más allá termina sin leer, en la anterior.
TDesenlace TModelo_Navegacion::Buscar_Numero(std::int64_t Numero) {
    // Tested before searching, so here a failure leaves Posicion untouched.
    if (!Abierto) {
        return Archivo_No_Abierto();
    }
    Posicion = Bisecar(Numero, 1, Total);
    return Mostrar_Pagina();
}

bool TModelo_Navegacion::Cotas_Cerradas(std::int64_t Bajo, std::int64_t Alto) {
    // Both bounds are exclusive, so a gap below 2 leaves no index between them.
    return Alto - Bajo < 2;
}

// Needs numbers in ascending order to find a match. With 10, 20 up to 80, looking for 60 probes
// indexes 4, 6 and 5 and returns 5; looking for 55 probes the same ones and returns 4.
std::int64_t TModelo_Navegacion::Bisecar(std::int64_t Numero, std::int64_t Bajo,
                                         std::int64_t Alto) {
    const std::int64_t Sondeo = Bajo + (Alto - Bajo) / 2;
    // Reached with no records or just one, where the first probe is index 1; it avoids reading
    // past the end.
    if (Sondeo >= static_cast<std::int64_t>(Numeros.size())) {
        return Sondeo - 1;
    }
    ++Leidas;
    const std::int64_t Leido = Numeros[static_cast<std::size_t>(Sondeo)];
    const std::int64_t Nuevo_Bajo = Leido < Numero ? Sondeo : Bajo;
    const std::int64_t Nuevo_Alto = Leido > Numero ? Sondeo : Alto;
    // Must come before the equality test. With two records the bounds start at 1 and 2, already
    // closed, so a match at index 1 returns 0.
    if (Cotas_Cerradas(Nuevo_Bajo, Nuevo_Alto)) {
        return Sondeo - 1;
    }
    if (Leido == Numero) {
        return Sondeo;
    }
    // The gap is at least 2 here, so the next probe falls strictly between the bounds and the
    // recursion ends even if the numbers are unsorted.
    return Bisecar(Numero, Nuevo_Bajo, Nuevo_Alto);
}

TFila TModelo_Navegacion::Fila_De_Ficha(std::int64_t Indice) const {
    const auto Byte = [&](int Desplazamiento) {
        return static_cast<unsigned>(
            static_cast<unsigned char>(Datos.Fichas[8 * Indice + Desplazamiento]));
    };
    char Codigo[16];
    // The same text is the cell shown and the key of the lookup. Its longest form, 255-255-255,
    // fits in the 16 bytes.
    std::snprintf(Codigo, sizeof Codigo, "%02u-%02u-%02u", Byte(0), Byte(1), Byte(2));
    const auto Nombres = Nombres_Ubicacion().find(Codigo);
    const bool Con_Nombres = Cargada && Nombres != Nombres_Ubicacion().end();
    // The iterator is dereferenced only if the table was loaded and holds the code; otherwise the
    // three names are empty.
    const auto Nombre = [&](int Cual) { return Con_Nombres ? Nombres->second[Cual] : ""; };

    TFila Fila;
    for (int Columna = 0; Columna < Columnas; ++Columna) {
        // Text and format both follow Columnas_Rejilla, which also supplies the headings in Vista,
        // so a reordered column stays under its own heading.
        const TColumna& Forma = Columnas_Rejilla[Columna];
        Fila[Columna] = {"", Forma.Alineacion, Forma.Color, Forma.Negrita};
        std::string& Texto = Fila[Columna].Texto;
        switch (Forma.Dato) {
        case TDato_Celda::Cedula:
            Texto = Formato_Modelo(Numero_En(Datos.Fichas, Indice), Datos.Separador);
            break;
        case TDato_Celda::Codigo:
            Texto = Codigo;
            break;
        case TDato_Celda::Estado:
            Texto = Nombre(0);
            break;
        case TDato_Celda::Distrito:
            Texto = Nombre(1);
            break;
        case TDato_Celda::Municipio:
            Texto = Nombre(2);
            break;
        }
    }
    return Fila;
}
