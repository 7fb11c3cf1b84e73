/*
 * Checks the generator's output in memory: the record bytes, the location table and the numbering
 * plan. Producir_Datos takes the number of records, the table lines, the seed and, optionally,
 * whether the table is crowded. The helpers cut its two byte strings back into decoded records and
 * table lines; the line and key views point into the generated text, so that text has to outlive
 * them. Some tests then load the table into TLista_Geografia and look up the records' codes in it.
 */
#include "Claves_Apinadas.h"
#include "Ficha.h"
#include "Fichas_Generadas.h"
#include "Generador_Datos.h"
#include "Geografia.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace {

// Held in 64 bits so that Mayor_Numero + 1, used below as a rejected count, is 2147483648 and does
// not overflow.
constexpr std::int64_t Mayor_Numero = std::numeric_limits<std::int32_t>::max();

std::vector<TFicha> Fichas_De(const std::string& Bytes) {
    std::vector<TFicha> Fichas;
    // Only whole records are decoded; bytes left over at the end are skipped without a failure.
    for (std::size_t Inicio = 0; Inicio + Bytes_Ficha <= Bytes.size(); Inicio += Bytes_Ficha) {
        Fichas.push_back(
            Decodificar_Ficha(reinterpret_cast<const unsigned char*>(Bytes.data() + Inicio)));
    }
    return Fichas;
}

// Las líneas de Ubica.txt sin su CRLF final.
std::vector<std::string_view> Lineas_De(std::string_view Texto) {
    std::vector<std::string_view> Lineas;
    while (!Texto.empty()) {
        const auto Fin = Texto.find("\r\n");
        Lineas.push_back(Texto.substr(0, Fin));
        // Without a final CRLF, the rest of the text counts as the last line and is removed whole,
        // which ends the loop.
        Texto.remove_prefix(Fin == std::string_view::npos ? Texto.size() : Fin + 2);
    }
    return Lineas;
}

std::string_view Clave_De(std::string_view Linea) {
    // A line with no slash is its own key, since substr with npos takes it whole.
    return Linea.substr(0, Linea.find('/'));
}

} // namespace

TEST(Producir_Datos, La_Semilla_Fija_Todos_Los_Bytes) {
    const auto Primera = Producir_Datos({20'000, 500, 7});
    const auto Repetida = Producir_Datos({20'000, 500, 7});
    const auto Otra = Producir_Datos({20'000, 500, 8});

    EXPECT_EQ(Primera.Fichas, Repetida.Fichas);
    EXPECT_EQ(Primera.Ubicaciones, Repetida.Ubicaciones);
    EXPECT_NE(Primera.Fichas, Otra.Fichas);
    EXPECT_NE(Primera.Ubicaciones, Otra.Ubicaciones);
}

TEST(Producir_Datos, Tres_Millones_De_Numeros_Estrictamente_Crecientes_Y_Positivos) {
    const auto Datos = Producir_Datos({3'000'000, 3000, 1});
    ASSERT_EQ(Datos.Fichas.size(), 3'000'000u * Bytes_Ficha);

    const auto Fichas = Fichas_De(Datos.Fichas);
    EXPECT_GT(Fichas.front().Numero, 0);
    // The predicate also matches equal neighbours, so reaching the end proves strict growth; with
    // the first number above zero, all are positive.
    const auto Desorden = std::adjacent_find(
        Fichas.begin(), Fichas.end(),
        [](const TFicha& Antes, const TFicha& Despues) { return Antes.Numero >= Despues.Numero; });
    EXPECT_EQ(Desorden, Fichas.end()) << "ficha " << (Desorden - Fichas.begin());

    std::set<std::uint8_t> Reservados;
    for (const auto& Ficha : Fichas) {
        Reservados.insert(Ficha.Reservado);
    }
    // One byte has 256 values, so the set reaches this size only if Reservado takes them all.
    EXPECT_EQ(Reservados.size(), 256u);
}

TEST(Plan_Numeracion, El_Ultimo_Numero_Posible_Cabe_En_32_Bits) {
    for (const std::int64_t Fichas :
         {std::int64_t{0}, std::int64_t{1}, std::int64_t{3'000'000}, std::int64_t{178'873'637},
          std::int64_t{178'873'638}, std::int64_t{1'000'000'000}, Mayor_Numero}) {
        const auto Plan = Plan_Numeracion(Fichas);
        EXPECT_GE(Plan.Base, 0) << Fichas;
        EXPECT_GE(Plan.Salto_Maximo, 1) << Fichas;
        // This is the last number if every step were the largest. With Mayor_Numero records, only
        // a base of 0 and a step of 1 meet the three checks.
        EXPECT_LE(Plan.Base + Fichas * Plan.Salto_Maximo, Mayor_Numero) << Fichas;
    }
}

TEST(Plan_Numeracion, Rechaza_Lo_Que_No_Cabe) {
    EXPECT_THROW(Plan_Numeracion(Mayor_Numero + 1), TError_Generacion);
    EXPECT_THROW(Plan_Numeracion(-1), TError_Generacion);
}

TEST(Producir_Datos, Rechaza_Un_Numero_De_Lineas_Imposible) {
    EXPECT_THROW(Producir_Datos({10, 0, 1}), TError_Generacion);
    EXPECT_THROW(Producir_Datos({10, 1'000'001, 1}), TError_Generacion);
}

TEST(Producir_Datos, Cada_Ficha_Tiene_Su_Ubicacion_En_La_Tabla) {
    const auto Datos = Producir_Datos({50'000, 3000, 3});
    TLista_Geografia Tabla;
    Tabla.Interpretar(Datos.Ubicaciones);
    ASSERT_EQ(Tabla.Entradas(), 3000u);

    int Con_Tres_Cifras = 0;
    for (const auto& Ficha : Fichas_De(Datos.Fichas)) {
        const auto Texto = Codigo_Texto(Ficha);
        const auto Ubicacion = Tabla.Buscar(Texto);
        ASSERT_FALSE(Ubicacion.Estado.empty()) << Texto;
        ASSERT_FALSE(Ubicacion.Distrito.empty()) << Texto;
        ASSERT_FALSE(Ubicacion.Municipio.empty()) << Texto;
        // Three two-digit parts and two hyphens make 8 characters, as in 01-02-03, so a longer
        // text has a three-digit part.
        Con_Tres_Cifras += Texto.size() > 8;
    }
    // Without such a code in the sample, the lookups above would say nothing about three-digit
    // parts.
    EXPECT_GT(Con_Tres_Cifras, 0);
}

TEST(Producir_Datos, Tabla_En_Windows_1252_Con_Lineas_Crlf) {
    const int Lineas = 3000;
    const auto Texto = Producir_Datos({0, Lineas, 1}).Ubicaciones;

    ASSERT_TRUE(Texto.ends_with("/\r\n"));
    EXPECT_EQ(std::count(Texto.begin(), Texto.end(), '\n'), Lineas);
    EXPECT_EQ(std::count(Texto.begin(), Texto.end(), '\r'), Lineas);
    EXPECT_EQ(Texto.find("\n\r"), std::string::npos) << "un LF sin CR delante";
    for (const auto Linea : Lineas_De(Texto)) {
        // Four slashes, with one at the very end, mean four closed fields and nothing after them.
        ASSERT_EQ(std::count(Linea.begin(), Linea.end(), '/'), 4) << Linea;
        ASSERT_TRUE(Linea.ends_with('/')) << Linea;
    }
    // á é í ó ú ñ Ñ ü, un byte cada una.
    for (const char Acentuada : std::string("\xE1\xE9\xED\xF3\xFA\xF1\xD1\xFC")) {
        // The message goes through unsigned char to show E1 as 225; where char is signed it would
        // come out as -31.
        EXPECT_NE(Texto.find(Acentuada), std::string::npos)
            << "falta el byte " << static_cast<int>(static_cast<unsigned char>(Acentuada));
    }
    // C3 is the first byte of each of those letters in UTF-8: á would be C3 A1.
    EXPECT_EQ(Texto.find("\xC3"), std::string::npos) << "hay UTF-8";
}

TEST(Producir_Datos, Algunas_Claves_Se_Repiten_Mas_Adelante_Con_Otra_Linea) {
    const auto Texto = Producir_Datos({0, 3000, 5}).Ubicaciones;
    std::map<std::string_view, std::vector<std::string_view>> Por_Clave;
    for (const auto Linea : Lineas_De(Texto)) {
        // Lines are added in text order, so front and back are the first and last appearance of a
        // key.
        Por_Clave[Clave_De(Linea)].push_back(Linea);
    }
    int Repetidas = 0;
    for (const auto& [Clave, Lineas] : Por_Clave) {
        if (Lineas.size() < 2) {
            continue;
        }
        ++Repetidas;
        EXPECT_NE(Lineas.front(), Lineas.back()) << Clave;
    }
    EXPECT_GE(Repetidas, 3);
}

namespace {

// Una tabla apiñada: sus claves caen todas en los primeros huecos de un índice de dispersión
// fija, donde cada clave nueva recorrería las anteriores. El índice de la tabla, que elige su
// dispersión al azar, las reparte como a cualquier otras: de media, cada clave queda a menos de
// un par de huecos de donde se empieza a buscarla, y todas se hallan.
TEST(Producir_Datos, Una_Tabla_Apinada_No_Atasca_El_Indice) {
    constexpr std::int32_t Lineas = 20'000;
    const TDatos_Generados Datos = Producir_Datos({2000, Lineas, 5, true});
    const auto Texto_Lineas = Lineas_De(Datos.Ubicaciones);
    ASSERT_EQ(Texto_Lineas.size(), static_cast<std::size_t>(Lineas));
    std::set<std::string_view> Claves;
    std::size_t Ultimo_Hueco = 0;
    for (const std::string_view Linea : Texto_Lineas) {
        Claves.insert(Clave_De(Linea));
    }
    for (const TFicha& Ficha : Fichas_De(Datos.Fichas)) {
        Ultimo_Hueco = std::max(Ultimo_Hueco,
                                Hueco_Indice_Fijo(Ficha.Codigo, Huecos_Indice_Fijo(Claves.size())));
    }
    // Confirms the premise: the records' keys fall in the first sixty-fourth of the fixed index.
    // Without it, the low displacement checked below would prove nothing about crowded keys.
    EXPECT_LT(Ultimo_Hueco, Huecos_Indice_Fijo(Claves.size()) / 64);

    TLista_Geografia Tabla;
    Tabla.Interpretar(Datos.Ubicaciones);
    // A repeated key is stored once, so the count is that of the distinct keys, not of the 20'000
    // lines.
    EXPECT_EQ(Tabla.Guardadas(), Claves.size());
    EXPECT_LT(Tabla.Desplazamiento_Medio(), 2.0);
    for (const TFicha& Ficha : Fichas_De(Datos.Fichas)) {
        ASSERT_FALSE(Tabla.Buscar(Codigo_Texto(Ficha)).Estado.empty()) << Codigo_Texto(Ficha);
    }
}

} // namespace
