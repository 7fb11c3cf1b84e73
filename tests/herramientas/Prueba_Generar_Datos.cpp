/*
 * Checks the files that the generator leaves on disk, both by calling the library and by running
 * the program with its options. Each test gets its own temporary folder from the fixture, and the
 * expected bytes are produced again in memory by Producir_Datos with the same parameters. Two
 * parameterised suites cover the refusals: one puts a file or a broken link in the way and checks
 * that it survives, the other passes wrong arguments and checks that the folder stays empty.
 */
#include "Archivo_Nuevo.h"
#include "Carpeta_Prueba.h"
#include "Generador_Datos.h"
#include "Plataforma.h"
#include "Programa_Externo.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

TEjecucion_Programa Ejecutar_Generador(const std::vector<std::string>& Argumentos) {
    return Ejecutar_Programa(RUTA_GENERAR_DATOS, Argumentos);
}

using Generar_Datos_En_Carpeta = TCarpeta_Prueba;

} // namespace

// Los nombres que hay en la carpeta, ordenados.
std::vector<std::string> Nombres_En(const std::string& Carpeta) {
    std::vector<std::string> Nombres;
    for (const auto& Entrada : std::filesystem::directory_iterator(Ruta_Sistema(Carpeta))) {
        Nombres.push_back(Texto_Ruta(Entrada.path().filename()));
    }
    // directory_iterator gives no fixed order, so the names are sorted to make the comparison
    // repeatable.
    std::sort(Nombres.begin(), Nombres.end());
    return Nombres;
}

// Un archivo nuevo tiene su nombre solo cuando está entero; sin terminar, no deja nada.
TEST_F(Generar_Datos_En_Carpeta, El_Archivo_Nuevo_Aparece_Entero_Al_Terminar) {
    {
        TArchivo_Nuevo Nuevo(Ruta("Todo.dat"));
        Nuevo.Escribir("registros");
        EXPECT_FALSE(Existe(Ruta("Todo.dat")));
        Nuevo.Terminar();
    }
    {
        // Leaving this block without calling Terminar is the case under test: the destructor runs
        // before the folder is listed, and neither Ubica.txt nor a temporary file may remain.
        TArchivo_Nuevo Sin_Terminar(Ruta("Ubica.txt"));
        Sin_Terminar.Escribir("tabla");
    }
    EXPECT_EQ(Leer_Archivo(Ruta("Todo.dat")), "registros");
    EXPECT_EQ(Nombres_En(Carpeta), std::vector<std::string>{"Todo.dat"});
}

// Un archivo que aparece con ese nombre mientras se escribe no se sobrescribe, y el temporal
// no queda.
TEST_F(Generar_Datos_En_Carpeta, El_Archivo_Nuevo_No_Sobrescribe_Uno_Que_Aparece) {
    {
        TArchivo_Nuevo Nuevo(Ruta("Todo.dat"));
        Nuevo.Escribir("nuevo");
        // Written once Nuevo is already open, so the clash can only show up in Terminar.
        Escribir_Archivo(Ruta("Todo.dat"), "de otro");
        EXPECT_THROW(Nuevo.Terminar(), TError_Generacion);
    }
    EXPECT_EQ(Leer_Archivo(Ruta("Todo.dat")), "de otro");
    EXPECT_EQ(Nombres_En(Carpeta), std::vector<std::string>{"Todo.dat"});
}

TEST_F(Generar_Datos_En_Carpeta, Escribe_Los_Mismos_Bytes_Que_En_Memoria_Y_Crea_La_Carpeta) {
    const TParametros_Generacion Parametros{100'000, 700, 11};
    // Neither nueva nor sub exists yet, so both levels have to be created.
    Generar_Datos(Parametros, Ruta("nueva/sub"));

    const auto Esperados = Producir_Datos(Parametros);
    EXPECT_EQ(Leer_Archivo(Ruta("nueva/sub/Todo.dat")), Esperados.Fichas);
    EXPECT_EQ(Leer_Archivo(Ruta("nueva/sub/Ubica.txt")), Esperados.Ubicaciones);
}

TEST_F(Generar_Datos_En_Carpeta, El_Programa_Sigue_Sus_Opciones) {
    const auto Resultado =
        Ejecutar_Generador({"--fichas", "1234", "--lineas", "50", "--semilla", "9", Carpeta});
    ASSERT_EQ(Resultado.Estado, 0) << Resultado.Salida;

    const auto Esperados = Producir_Datos({1234, 50, 9});
    EXPECT_EQ(Leer_Archivo(Ruta("Todo.dat")), Esperados.Fichas);
    EXPECT_EQ(Leer_Archivo(Ruta("Ubica.txt")), Esperados.Ubicaciones);
}

TEST_F(Generar_Datos_En_Carpeta, Con_Apinada_Escribe_La_Tabla_Apinada) {
    const auto Resultado =
        Ejecutar_Generador({"--apinada", "--lineas", "50", "--fichas", "100", Carpeta});
    ASSERT_EQ(Resultado.Estado, 0) << Resultado.Salida;

    // The order leaves out --semilla, so the expected data use its default, 1.
    const auto Esperados = Producir_Datos({100, 50, 1, true});
    // If the crowded table were equal to the ordinary one, the table comparison below would pass
    // even with --apinada ignored.
    EXPECT_NE(Esperados.Ubicaciones, Producir_Datos({0, 50, 1}).Ubicaciones);
    EXPECT_EQ(Leer_Archivo(Ruta("Todo.dat")), Esperados.Fichas);
    EXPECT_EQ(Leer_Archivo(Ruta("Ubica.txt")), Esperados.Ubicaciones);
}

TEST_F(Generar_Datos_En_Carpeta, Sin_Opciones_Usa_Tres_Millones_De_Fichas_Y_3000_Lineas) {
    const auto Resultado = Ejecutar_Generador({Carpeta});
    ASSERT_EQ(Resultado.Estado, 0) << Resultado.Salida;

    // La tabla solo depende de las líneas y de la semilla.
    EXPECT_EQ(std::filesystem::file_size(Ruta("Todo.dat")), 3'000'000u * 8);
    // Asking for 0 records gives the same table without building three million of them in memory.
    EXPECT_EQ(Leer_Archivo(Ruta("Ubica.txt")), Producir_Datos({0, 3000, 1}).Ubicaciones);
}

// Una carpeta con letras de fuera de la página de códigos del sistema llega entera al programa.
TEST_F(Generar_Datos_En_Carpeta, Escribe_En_Una_Carpeta_Con_Letras_De_Cualquier_Alfabeto) {
    const std::string Destino = Ruta("Cédulas Ελλάδα");
    const auto Resultado = Ejecutar_Generador({"--fichas", "100", "--lineas", "10", Destino});
    ASSERT_EQ(Resultado.Estado, 0) << Resultado.Salida;
    // At eight bytes a record, 100 records take 800. Only the sizes are compared here, because the
    // test is about reaching the folder.
    EXPECT_EQ(std::filesystem::file_size(Ruta_Sistema(Destino + "/Todo.dat")), 100u * 8);
    EXPECT_EQ(std::filesystem::file_size(Ruta_Sistema(Destino + "/Ubica.txt")),
              Producir_Datos({100, 10, 1}).Ubicaciones.size());
}

// Un archivo que ya está en la carpeta, o un enlace roto con su nombre, no se toca nunca.
struct TCaso_Existente {
    // It is also the suffix of the test's name, so it may hold only letters, digits and
    // underscores and must not repeat within the suite.
    const char* Nombre;
    std::string Existente;
    // The other output file: a run that is refused because of Existente must not leave this one
    // behind.
    std::string Ausente;
    bool Enlace_Roto;
};

// El registro de las pruebas nombra el caso, no sus bytes.
void PrintTo(const TCaso_Existente& Caso, std::ostream* Salida) {
    *Salida << Caso.Nombre;
}

// SetUp puts the obstacle in the folder before the test body runs, and the body ends with
// Comprobar_Intactos, which reads the same parameter to know what should still be there.
class Generar_Datos_Sin_Sobrescribir : public TCarpeta_Prueba,
                                       public testing::WithParamInterface<TCaso_Existente> {
protected:
    void SetUp() override {
        const auto& Caso = GetParam();
        if (Caso.Enlace_Roto) {
            // Windows solo deja crear enlaces simbólicos con un privilegio (y Wine, nunca).
            std::error_code Error;
            // Nothing creates destino, so the link stays broken. The error_code overload reports a
            // refusal without throwing, which lets the test be skipped instead of failing.
            std::filesystem::create_symlink(Ruta("destino"), Ruta(Caso.Existente), Error);
            if (Error) {
                // A skip inside SetUp also keeps the test body from running.
                GTEST_SKIP() << "no se pueden crear enlaces simbólicos: " << Error.message();
            }
        } else {
            Escribir_Archivo(Ruta(Caso.Existente), Bytes_Previos);
        }
    }

    void Comprobar_Intactos() const {
        const auto& Caso = GetParam();
        EXPECT_FALSE(Existe(Ruta(Caso.Ausente)));
        if (Caso.Enlace_Roto) {
            // is_symlink looks at the link itself and not at its target, so it holds for a broken
            // link too.
            EXPECT_TRUE(std::filesystem::is_symlink(Ruta(Caso.Existente)));
            // Writing through the link would have created its target.
            EXPECT_FALSE(Existe(Ruta("destino")));
        } else {
            EXPECT_EQ(Leer_Archivo(Ruta(Caso.Existente)), Bytes_Previos);
        }
    }

    const std::string Bytes_Previos = "datos previos\r\n";
};

TEST_P(Generar_Datos_Sin_Sobrescribir, El_Programa_Sale_Con_Error_Y_Nombra_El_Archivo) {
    const auto Resultado = Ejecutar_Generador({"--fichas", "100", Carpeta});

    EXPECT_NE(Resultado.Estado, 0);
    // The path goes through Ruta_Visible because the message is expected to show it in that form,
    // not as raw bytes.
    EXPECT_NE(
        Resultado.Salida.find("ya existe " + Plataforma::Ruta_Visible(Ruta(GetParam().Existente))),
        std::string::npos)
        << Resultado.Salida;
    Comprobar_Intactos();
}

TEST_P(Generar_Datos_Sin_Sobrescribir, La_Biblioteca_Lanza_El_Error) {
    // The same refusal without the program in between: here it has to arrive as an exception, and
    // the folder must end up just as intact.
    EXPECT_THROW(Generar_Datos({100, 10, 1}, Carpeta), TError_Generacion);
    Comprobar_Intactos();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Generar_Datos_Sin_Sobrescribir,
    testing::Values(TCaso_Existente{"Todo", "Todo.dat", "Ubica.txt", false},
                    TCaso_Existente{"Ubica", "Ubica.txt", "Todo.dat", false},
                    TCaso_Existente{"Enlace_Roto_Todo", "Todo.dat", "Ubica.txt", true}),
    [](const testing::TestParamInfo<TCaso_Existente>& Info) { return Info.param.Nombre; });

struct TOrden_Erronea {
    const char* Nombre;
    std::vector<std::string> Argumentos; // "CARPETA" se cambia por la carpeta de la prueba
    // In the cases below, 2 goes with arguments that are missing, surplus, unknown or malformed,
    // and 1 with numbers that can be read but are out of range. So --semilla -1 gives 2, while
    // --fichas -5 gives 1.
    int Codigo_Salida;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of its
// contents.
void PrintTo(const TOrden_Erronea& Orden, std::ostream* Salida) {
    *Salida << Orden.Nombre;
}

class Generar_Datos_Orden_Erronea : public TCarpeta_Prueba,
                                    public testing::WithParamInterface<TOrden_Erronea> {};

TEST_P(Generar_Datos_Orden_Erronea, Sale_Con_Error_Sin_Crear_Nada) {
    // A copy, because GetParam returns a constant reference and the marker has to be replaced.
    auto Argumentos = GetParam().Argumentos;
    for (auto& Argumento : Argumentos) {
        // The temporary folder exists only once the fixture is built, after the cases were listed,
        // so they carry a marker in its place.
        if (Argumento == "CARPETA") {
            Argumento = Carpeta;
        }
    }
    const auto Resultado = Ejecutar_Generador(Argumentos);

    EXPECT_EQ(Resultado.Estado, GetParam().Codigo_Salida) << Resultado.Salida;
    EXPECT_TRUE(Resultado.Salida.starts_with("generar_datos: ")) << Resultado.Salida;
    // The fixture's folder starts empty, so anything found in it now would come from the program.
    EXPECT_TRUE(std::filesystem::is_empty(Carpeta));
}

// 2147483648 is one more than a signed 32-bit number can hold, the first count that cannot be
// numbered; it is well written, so it is expected to end with 1 and not with 2.
INSTANTIATE_TEST_SUITE_P(
    Casos, Generar_Datos_Orden_Erronea,
    testing::Values(TOrden_Erronea{"Sin_Carpeta", {"--fichas", "10"}, 2},
                    TOrden_Erronea{"Dos_Carpetas", {"CARPETA", "CARPETA"}, 2},
                    TOrden_Erronea{"Falta_Valor", {"CARPETA", "--fichas"}, 2},
                    TOrden_Erronea{"Valor_No_Numerico", {"--fichas", "10x", "CARPETA"}, 2},
                    TOrden_Erronea{"Semilla_Negativa", {"--semilla", "-1", "CARPETA"}, 2},
                    TOrden_Erronea{"Opcion_Desconocida", {"--filas", "10", "CARPETA"}, 2},
                    TOrden_Erronea{"Opcion_Corta_Desconocida", {"-x", "CARPETA"}, 2},
                    TOrden_Erronea{"Demasiadas_Fichas", {"--fichas", "2147483648", "CARPETA"}, 1},
                    TOrden_Erronea{"Fichas_Negativas", {"--fichas", "-5", "CARPETA"}, 1},
                    TOrden_Erronea{"Sin_Lineas", {"--lineas", "0", "CARPETA"}, 1}),
    [](const testing::TestParamInfo<TOrden_Erronea>& Info) { return Info.param.Nombre; });

// La ayuda y la versión contestan sin crear nada, ni la carpeta dada ni una llamada como la opción.
TEST_F(Generar_Datos_En_Carpeta, Ayuda_Y_Version_No_Crean_Nada) {
    for (const auto& [Opcion, Texto] : std::vector<std::pair<std::string, std::string>>{
             {"-h", "uso: generar_datos"},
             {"--help", "--semilla S"},
             {"--version", "generar_datos (ConsultaCedulas) "}}) {
        SCOPED_TRACE(Opcion);
        const auto Resultado = Ejecutar_Generador({Opcion, Ruta("nueva")});
        EXPECT_EQ(Resultado.Estado, 0) << Resultado.Salida;
        EXPECT_NE(Resultado.Salida.find(Texto), std::string::npos) << Resultado.Salida;
        // Opcion is a relative path here: a program that took -h for a folder would create it in
        // the working directory, outside the fixture's folder.
        EXPECT_FALSE(Existe(Opcion));
        // The folder nueva would lie inside this one, so finding it empty shows that the given
        // folder was not created either.
        EXPECT_TRUE(std::filesystem::is_empty(Carpeta));
    }
}
