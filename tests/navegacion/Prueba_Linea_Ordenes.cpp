/*
 * Checks how a list of arguments becomes an order for the program, which lists are refused, what
 * the help says and which data folders an order leads to. Two tables share one row type and feed
 * two parameterised suites: the first compares the whole returned order, the second expects
 * TError_Linea_Ordenes. The plain tests after them fix the wording of errors and help and the
 * order of the folders. The help and search tests receive their folders as literals, so they do
 * not depend on where the program is installed.
 */
#include "Carpetas_Datos.h"
#include "Linea_Ordenes.h"

#include <gtest/gtest.h>

namespace {

// One row for either suite. The error suite leaves Orden value-initialised and does not read it,
// because there the call has to throw.
struct TCaso_Linea {
    // Becomes part of the test name, so it must be unique within its table and hold just letters,
    // digits and underscores.
    const char* Nombre;
    std::vector<std::string> Argumentos;
    TOrden_Programa Orden;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; without
// it a failure would show the bytes of the struct.
void PrintTo(const TCaso_Linea& Caso, std::ostream* Salida) {
    *Salida << Caso.Nombre;
}

constexpr auto Ventana = TAccion_Programa::Ventana;
constexpr auto Buscar = TAccion_Programa::Buscar;
constexpr auto Ayuda = TAccion_Programa::Ayuda;
constexpr auto Version = TAccion_Programa::Version;

class TPrueba_Linea_Valida : public ::testing::TestWithParam<TCaso_Linea> {};

TEST_P(TPrueba_Linea_Valida, Da_La_Orden) {
    // The comparison covers the whole order, so a row with three values also checks that the
    // fourth member kept its default.
    EXPECT_EQ(Interpretar_Linea_Ordenes(GetParam().Argumentos), GetParam().Orden);
}

// Expected values go in the order action, folder, number sought, user-data flag. The rows show
// that arguments take effect from left to right: "--help" ends the reading, so "--datos-usuario"
// counts before it and not after it, and "--version" hides the unknown "--nada". After "--" even
// "-h" is a folder. "--buscar" takes the next argument as it is, so "-5" and an empty text are
// accepted at this stage.
INSTANTIATE_TEST_SUITE_P(
    Casos, TPrueba_Linea_Valida,
    ::testing::Values(
        TCaso_Linea{"sin_nada", {}, {Ventana, {}, {}}},
        TCaso_Linea{"carpeta", {"/datos"}, {Ventana, "/datos", {}}},
        TCaso_Linea{"guion_solo_es_carpeta", {"-"}, {Ventana, "-", {}}},
        TCaso_Linea{"carpeta_tras_dos_guiones", {"--", "-h"}, {Ventana, "-h", {}}},
        TCaso_Linea{"buscar", {"--buscar", "500"}, {Buscar, {}, "500"}},
        TCaso_Linea{"buscar_en_carpeta", {"--buscar", "500", "d"}, {Buscar, "d", "500"}},
        TCaso_Linea{"carpeta_antes_de_buscar", {"d", "--buscar", "500"}, {Buscar, "d", "500"}},
        TCaso_Linea{"numero_con_guion_tal_cual", {"--buscar", "-5"}, {Buscar, {}, "-5"}},
        TCaso_Linea{"numero_vacio_tal_cual", {"--buscar", ""}, {Buscar, {}, ""}},
        TCaso_Linea{"ayuda_corta", {"-h"}, {Ayuda, {}, {}}},
        TCaso_Linea{"ayuda_larga_tras_carpeta", {"d", "--help"}, {Ayuda, {}, {}}},
        TCaso_Linea{"version", {"--version", "--nada"}, {Version, {}, {}}},
        TCaso_Linea{"datos_usuario", {"--datos-usuario"}, {Ventana, {}, {}, true}},
        TCaso_Linea{"datos_usuario_con_buscar",
                    {"--buscar", "7", "--datos-usuario"},
                    {Buscar, {}, "7", true}},
        TCaso_Linea{"datos_usuario_y_carpeta", {"--datos-usuario", "d"}, {Ventana, "d", {}, true}},
        TCaso_Linea{
            "datos_usuario_antes_de_ayuda", {"--datos-usuario", "--help"}, {Ayuda, {}, {}, true}},
        TCaso_Linea{"datos_usuario_tras_ayuda_no_cuenta",
                    {"--help", "--datos-usuario"},
                    {Ayuda, {}, {}, false}},
        TCaso_Linea{"datos_usuario_tras_dos_guiones_es_carpeta",
                    {"--", "--datos-usuario"},
                    {Ventana, "--datos-usuario", {}, false}}),
    [](const auto& Info) { return std::string(Info.param.Nombre); });

// A fixture of its own is needed because an instantiation runs every TEST_P of its fixture: with a
// shared one, these rows would also go through the equality test.
class TPrueba_Linea_Erronea : public ::testing::TestWithParam<TCaso_Linea> {};

// Nada de esto se toma por carpeta: se rechaza con su motivo.
TEST_P(TPrueba_Linea_Erronea, Se_Rechaza) {
    // Only the type of the exception is checked here; another type, or none, fails the row.
    EXPECT_THROW(Interpretar_Linea_Ordenes(GetParam().Argumentos), TError_Linea_Ordenes);
}

// An empty argument is refused as a folder, although "--buscar" accepts it as its number. In "a
// --buscar 1 b" the 1 belongs to the search, which makes b the second folder. "--nada" before
// "--help" throws because the error is met first.
INSTANTIATE_TEST_SUITE_P(
    Casos, TPrueba_Linea_Erronea,
    ::testing::Values(TCaso_Linea{"opcion_corta_desconocida", {"-x"}, {}},
                      TCaso_Linea{"opcion_larga_desconocida", {"--carpeta", "d"}, {}},
                      TCaso_Linea{"opcion_de_qt", {"-platform", "xcb"}, {}},
                      TCaso_Linea{"buscar_sin_numero", {"--buscar"}, {}},
                      TCaso_Linea{"buscar_dos_veces", {"--buscar", "1", "--buscar", "2"}, {}},
                      TCaso_Linea{"dos_carpetas", {"a", "b"}, {}},
                      TCaso_Linea{"dos_carpetas_con_buscar", {"a", "--buscar", "1", "b"}, {}},
                      TCaso_Linea{"carpeta_vacia", {""}, {}},
                      TCaso_Linea{"desconocida_antes_de_ayuda", {"--nada", "--help"}, {}}),
    [](const auto& Info) { return std::string(Info.param.Nombre); });

TEST(Linea_Ordenes, El_Mensaje_Nombra_Lo_Que_Sobra_O_Falta) {
    const auto Mensaje = [](const std::vector<std::string>& Argumentos) -> std::string {
        try {
            Interpretar_Linea_Ordenes(Argumentos);
        } catch (const TError_Linea_Ordenes& Error) {
            return Error.what();
        }
        // Reached when nothing was thrown; the empty text then differs from the expected message
        // and the comparison fails.
        return "";
    };
    EXPECT_EQ(Mensaje({"-x"}), "opción desconocida: -x");
    EXPECT_EQ(Mensaje({"a", "b"}), "sobra \"b\": solo se admite una carpeta");
    EXPECT_EQ(Mensaje({"--buscar"}), "falta el número de --buscar");
}

// Sin CARPETA, la ayuda dice de dónde lee los datos y en qué orden, con el nombre con que se
// llamó al programa.
TEST(Linea_Ordenes, La_Ayuda_Dice_De_Donde_Lee_Los_Datos) {
    const TLugares_Datos Lugares{"/home/ana/.local/share/ConsultaCedulas", "/usr/lib/programa"};
    // With true the help describes the order that already looks in the user's folder: it numbers
    // both places and leaves out the option. With false it describes the option instead.
    const std::string Instalada = Texto_Ayuda("consultacedulas", true, Lugares);
    EXPECT_TRUE(Instalada.starts_with("Uso: consultacedulas [CARPETA]\n"
                                      "     consultacedulas --buscar NÚMERO [CARPETA]\n"));
    // The usage lines must take the name from the first argument. The user's folder ends in this
    // same word, but there it is followed by " (" and not by " [", so it does not upset the
    // search.
    EXPECT_EQ(Instalada.find("ConsultaCedulas ["), std::string::npos) << Instalada;
    const auto Usuario = Instalada.find("  1. /home/ana/.local/share/ConsultaCedulas (");
    const auto Programa = Instalada.find("  2. /usr/lib/programa (");
    EXPECT_NE(Usuario, std::string::npos) << Instalada;
    EXPECT_NE(Programa, std::string::npos) << Instalada;
    EXPECT_EQ(Instalada.find("--datos-usuario"), std::string::npos)
        << "la orden instalada ya la lleva puesta";

    const std::string Fuente = Texto_Ayuda("ConsultaCedulas", false, Lugares);
    EXPECT_TRUE(Fuente.starts_with("Uso: ConsultaCedulas [CARPETA]\n")) << Fuente;
    EXPECT_NE(Fuente.find("sin ella, de la carpeta del ejecutable.\n"), std::string::npos);
    EXPECT_NE(Fuente.find("--datos-usuario  sin CARPETA, lee antes de la carpeta de datos del "
                          "usuario\n                   (/home/ana/.local/share/ConsultaCedulas)"),
              std::string::npos)
        << Fuente;
    // Without the option just one folder is read by default, so there is no numbered list.
    EXPECT_EQ(Fuente.find("  1. "), std::string::npos);

    // Sin carpeta del usuario conocida, solo queda la del programa.
    const std::string Sin_Usuario = Texto_Ayuda("consultacedulas", true, {{}, "/usr/lib/programa"});
    EXPECT_NE(Sin_Usuario.find("sin ella, de la carpeta del ejecutable.\n"), std::string::npos)
        << Sin_Usuario;
}

TEST(Linea_Ordenes, Sin_Carpeta_Busca_En_La_Del_Usuario_Solo_Si_Se_Pide) {
    const TLugares_Datos Lugares{"/u/ConsultaCedulas", "/p"};
    // The order of the list matters: the user's folder goes before the program's.
    EXPECT_EQ(Carpetas_Busqueda(true, Lugares),
              (std::vector<std::string>{"/u/ConsultaCedulas", "/p"}));
    EXPECT_EQ(Carpetas_Busqueda(false, Lugares), std::vector<std::string>{"/p"});
    // An unknown user folder is dropped from the list and does not stay in it as an empty path.
    EXPECT_EQ(Carpetas_Busqueda(true, {{}, "/p"}), std::vector<std::string>{"/p"});
    TOrden_Programa Con_Carpeta;
    Con_Carpeta.Carpeta = "d";
    Con_Carpeta.Datos_Usuario = true;
    // A folder given by hand wins over the flag: with both set, the list holds just "d".
    EXPECT_EQ(Carpetas_Datos(Con_Carpeta), std::vector<std::string>{"d"});
}

} // namespace
