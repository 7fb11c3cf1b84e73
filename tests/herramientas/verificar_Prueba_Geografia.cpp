// Líneas de Ubica.txt, claves repetidas, líneas sin "/" y archivos que faltan.
#include "Error_Verificacion.h"
#include "Geografia.h"
#include "Plataforma.h"
#include "Verificador_Datos.h"
#include "verificar_Apoyo.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

// Fixture for the checks on Ubica.txt. The tests go through the real files of the temporary
// folder, so they cover the reading from disk as well as the rules for lines and keys.
class Verificar_Geografia : public TPrueba_Carpeta {
protected:
    TInforme_Verificacion Verificar(std::string_view Tabla) {
        Escribir("Todo.dat", Bytes_Numeros({1, 2}));
        Escribir("Ubica.txt", Tabla);
        return Verificar_Datos(Carpeta);
    }
};

// Lineas gives the expected lines, but the test uses just their count and whether they contain
// "/". That is why a short "x" can stand for a line of 3 MiB.
struct TCaso_Lineas {
    const char* Nombre;
    std::string Contenido;
    std::vector<std::string_view> Lineas;
};

// Las líneas son las mismas que la tabla carga: una entrada por cada una, y las que no tienen
// "/" con sus números.
TEST_F(Verificar_Geografia, Las_Lineas_Siguen_Las_Reglas_De_La_Tabla) {
    const TCaso_Lineas Casos[] = {
        {"vacio", "", {}},
        {"una_con_fin", "a/\n", {"a/"}},
        {"ultima_sin_fin", "a/\nb", {"a/", "b"}},
        {"linea_vacia_al_final", "a/\n\n", {"a/", ""}},
        {"solo_un_fin", "\n", {""}},
        {"cr_suelto_al_final", "a/\n\r", {"a/"}},
        {"crlf", "a/\r\n\r\nb\r\n", {"a/\r", "\r", "b\r"}},
        {"cr_suelto_en_medio", "x\ry/\n", {"x\ry/"}},
        {"ctrl_z_termina", "a/\nb\x1A/c\nd\n", {"a/", "b"}},
        {"ctrl_z_al_principio",
         "\x1A"
         "a/\n",
         {}},
        {"linea_sin_barra_de_mas_de_un_bloque", std::string(3 << 20, 'x') + "\n/\n", {"x", "/"}},
    };
    for (const TCaso_Lineas& Caso : Casos) {
        SCOPED_TRACE(Caso.Nombre);
        const TInforme_Verificacion Informe = Verificar(Caso.Contenido);
        // Stops the test here if there is no geography report, since the next lines dereference
        // the optional.
        ASSERT_TRUE(Informe.Geografia.has_value());
        EXPECT_EQ(Informe.Geografia->Total_Lineas, static_cast<std::int64_t>(Caso.Lineas.size()));
        std::vector<std::int64_t> Sin_Barra;
        for (std::size_t Linea = 0; Linea < Caso.Lineas.size(); ++Linea) {
            if (Caso.Lineas[Linea].find('/') == std::string_view::npos) {
                // Reported line numbers start at 1, hence the + 1 on the index. For "crlf" the
                // list is {2, 3}.
                Sin_Barra.push_back(static_cast<std::int64_t>(Linea) + 1);
            }
        }
        EXPECT_EQ(Informe.Geografia->Primeras_Lineas_Sin_Barra, Sin_Barra);
        // Loads the same text with the table class itself, so the verifier and the table cannot
        // drift apart in how they count lines.
        TLista_Geografia Tabla;
        Tabla.Interpretar(Caso.Contenido);
        EXPECT_EQ(Tabla.Entradas(), Caso.Lineas.size());
    }
}

TEST_F(Verificar_Geografia, Claves_Repetidas_Y_Lineas_Sin_Barra_Con_Su_Numero_De_Linea) {
    const TInforme_Verificacion Informe = Verificar("010203/A/B/C/\r\n"
                                                    "\r\n"
                                                    "sin barra\n"
                                                    "010204/X/\n"
                                                    "010203/D/E/F/\n"
                                                    "/clave vacia/\n"
                                                    "/otra clave vacia/\n"
                                                    "010204/Y/\n"
                                                    "010203\n"
                                                    "a\rb\n"
                                                    "\x1A"
                                                    "010203/tras el fin/\n"
                                                    "ni esta\n");
    ASSERT_TRUE(Informe.Geografia.has_value());
    const TInforme_Geografia& Geografia = *Informe.Geografia;
    EXPECT_EQ(Geografia.Ruta, Carpeta + "Ubica.txt");
    EXPECT_EQ(Geografia.Total_Lineas, 10);
    EXPECT_EQ(Geografia.Total_Claves_Repetidas, 2);
    const std::vector<TClave_Repetida> Repetidas{{"010203", 5, 1}, {"010204", 8, 4}};
    EXPECT_EQ(Geografia.Primeras_Claves_Repetidas, Repetidas);
    EXPECT_EQ(Geografia.Total_Lineas_Sin_Barra, 4);
    EXPECT_EQ(Geografia.Primeras_Lineas_Sin_Barra, (std::vector<std::int64_t>{2, 3, 9, 10}));
}

TEST_F(Verificar_Geografia, Guarda_Solo_Los_Primeros_Ejemplos) {
    std::string Tabla;
    // The inclusive limit gives Maximo_Ejemplos + 4 pairs of lines. The first key line is the
    // original, so there are Maximo_Ejemplos + 3 repetitions, but Maximo_Ejemplos + 4 lines
    // without a bar. The totals must keep counting after the example lists are full.
    for (std::size_t Vez = 0; Vez <= Maximo_Ejemplos + 3; ++Vez) {
        Tabla += "010203/A/\nsin barra\n";
    }
    const TInforme_Geografia Geografia = Verificar(Tabla).Geografia.value();
    EXPECT_EQ(Geografia.Total_Claves_Repetidas, static_cast<std::int64_t>(Maximo_Ejemplos) + 3);
    ASSERT_EQ(Geografia.Primeras_Claves_Repetidas.size(), Maximo_Ejemplos);
    EXPECT_EQ(Geografia.Primeras_Claves_Repetidas.back(),
              (TClave_Repetida{"010203", 2 * static_cast<std::int64_t>(Maximo_Ejemplos) + 1, 1}));
    EXPECT_EQ(Geografia.Total_Lineas_Sin_Barra, static_cast<std::int64_t>(Maximo_Ejemplos) + 4);
    EXPECT_EQ(Geografia.Primeras_Lineas_Sin_Barra.size(), Maximo_Ejemplos);
}

TEST_F(Verificar_Geografia, Sin_Ubica_Txt_Se_Informa_Y_No_Se_Comprueban_Los_Codigos) {
    // Calls Verificar_Datos directly because the fixture's Verificar would create Ubica.txt. The
    // numbers 2, 1 show that the order is still checked without a table; the position 1 is counted
    // from zero.
    Escribir("Todo.dat", Bytes_Numeros({2, 1}));
    const TInforme_Verificacion Informe = Verificar_Datos(Carpeta);
    EXPECT_FALSE(Informe.Geografia.has_value());
    EXPECT_FALSE(Informe.Fichas.Codigos_Ausentes.has_value());
    EXPECT_EQ(Informe.Fichas.Total_Fichas, 2);
    EXPECT_EQ(Informe.Fichas.Primer_Desorden, 1);
}

TEST_F(Verificar_Geografia, Sin_Todo_Dat_Es_Un_Error_Aunque_Haya_Tabla) {
    Escribir("Ubica.txt", "010203/A/\n");
    std::filesystem::create_directory(Carpeta + "Todo.dat");
    EXPECT_THAT([&] { Verificar_Datos(Carpeta); },
                testing::ThrowsMessage<TError_Verificacion>(
                    Plataforma::Ruta_Visible(Carpeta + "Todo.dat") + ": no existe"));
    EXPECT_THROW(Verificar_Datos(Carpeta + "no_existe"), TError_Verificacion);
}

TEST_F(Verificar_Geografia, Acepta_Los_Nombres_En_Mayusculas_Y_La_Carpeta_Sin_Barra) {
    Escribir("TODO.DAT", Bytes_Numeros({1, 2}));
    Escribir("UBICA.TXT", "sin barra\n");
    // Removes the final "/" from the folder. The expected path still has exactly one, so the
    // verifier has to add it, and it must report the name as found, in capitals.
    const TInforme_Verificacion Informe = Verificar_Datos(Carpeta.substr(0, Carpeta.size() - 1));
    EXPECT_EQ(Informe.Fichas.Ruta, Carpeta + "TODO.DAT");
    EXPECT_EQ(Informe.Fichas.Total_Fichas, 2);
    ASSERT_TRUE(Informe.Geografia.has_value());
    EXPECT_EQ(Informe.Geografia->Total_Lineas_Sin_Barra, 1);
}

} // namespace
