#include "Plataforma.h"
#include "Prueba_Navegacion.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace {

const std::string Falta_Ubica = "No existe la Tabla de Ubicación Geográfica";

// Las llamadas del arranque que marcan sus pasos, sin las de cada celda.
std::vector<std::string> Pasos(const std::vector<std::string>& Llamadas) {
    std::vector<std::string> Elegidas;
    std::copy_if(Llamadas.begin(), Llamadas.end(), std::back_inserter(Elegidas),
                 [](const std::string& Llamada) {
                     // Calls with arguments are recorded as the name followed by the values, so
                     // they are matched by prefix; the two without arguments are matched whole.
                     return Llamada.starts_with("Limpiar_Filas") ||
                            Llamada.starts_with("Texto_Contador") ||
                            Llamada.starts_with("Mensaje") || Llamada == "Enfocar_Busqueda" ||
                            Llamada == "Terminar";
                 });
    return Elegidas;
}

class TPrueba_Arranque : public TPrueba_Navegacion {};

TEST_F(TPrueba_Arranque, Muestra_La_Primera_Pagina_Desde_La_Ficha_1) {
    std::vector<TFicha> Fichas;
    for (int Indice = 0; Indice < 30; ++Indice) {
        // The numbers run from 0 to 29000 in steps of 1000. Only record 1 will get a code that is
        // in the table, so the other rows must show empty names.
        Fichas.push_back(Ficha_Con(1000 * Indice, {9, 9, 9}));
    }
    Fichas[1].Codigo = {1, 2, 3};
    Escribir_Fichas(Fichas);
    // The bytes 0xE9 and 0xF1 are "é" and "ñ" in Latin-1, while the cells are expected in UTF-8.
    // The spaces around the last name must be kept and the "\r\n" must not reach the cell.
    Escribir_Archivo("Ubica.txt", "010203/M\xE9rida/Libertador/ Ca\xF1o Amarillo /\r\n");

    Arrancar();

    EXPECT_EQ(Navegacion.Directorio_Datos(), Carpeta.Ruta() + "/");
    EXPECT_TRUE(Ventana.Mensajes.empty());
    EXPECT_FALSE(Ventana.Terminada);
    EXPECT_TRUE(Ventana.Enfocada);
    // The rows are cleared twice, once when the grid is prepared and once for the first page. The
    // focus comes last, when the page is already drawn.
    EXPECT_EQ(Pasos(Ventana.Llamadas),
              (std::vector<std::string>{"Limpiar_Filas 1 21", "Limpiar_Filas 1 21",
                                        "Texto_Contador 30 / 1", "Texto_Contador 30 / 1",
                                        "Enfocar_Busqueda"}));

    EXPECT_EQ(Ventana.Anchos, (std::array<int, 5>{75, 75, 145, 145, 145}));
    EXPECT_EQ(Textos_Fila(0), (std::vector<std::string>{"Cédula", "Cód.Geograf.", "Estado",
                                                        "Distrito", "Municipio"}));
    for (int Columna = 0; Columna < Columnas; ++Columna) {
        EXPECT_EQ(Ventana.Celda(Columna, 0).Alineacion, TAlineacion::Centro) << Columna;
    }

    // Row 1 shows record 1, not record 0, so its number is 1.000 and row 20 reaches 20.000.
    EXPECT_EQ(Textos_Fila(1), (std::vector<std::string>{"1.000", "01-02-03", "Mérida", "Libertador",
                                                        " Caño Amarillo "}));
    EXPECT_EQ(Textos_Fila(2), (std::vector<std::string>{"2.000", "09-09-09", "", "", ""}));
    EXPECT_EQ(Textos_Fila(20), (std::vector<std::string>{"20.000", "09-09-09", "", "", ""}));
    for (int Fila = 1; Fila <= Filas_Pagina; ++Fila) {
        // The expected cell takes its text from the actual one, so this compares only the format.
        // The texts are checked above on rows 1, 2 and 20.
        EXPECT_EQ(Ventana.Celda(0, Fila),
                  (TCelda{Ventana.Celda(0, Fila).Texto, TAlineacion::Derecha, Color_Azul, true}));
        EXPECT_EQ(Ventana.Celda(1, Fila),
                  (TCelda{Ventana.Celda(1, Fila).Texto, TAlineacion::Centro, {}, false}));
        for (int Columna = 2; Columna < Columnas; ++Columna) {
            EXPECT_EQ(
                Ventana.Celda(Columna, Fila),
                (TCelda{Ventana.Celda(Columna, Fila).Texto, TAlineacion::Izquierda, {}, false}));
        }
    }
    for (int Columna = 0; Columna < Columnas; ++Columna) {
        // Row 21 is cleared but lies below the page, so its cells must equal a default one.
        EXPECT_EQ(Ventana.Celda(Columna, 21), TCelda{}) << Columna;
    }
    EXPECT_EQ(Ventana.Contador, "30 / 1");
}

TEST_F(TPrueba_Arranque, Sin_Todo_Dat_Avisa_Y_Termina_Sin_Dibujar) {
    Escribir_Archivo("Ubica.txt", "010203/A/B/C/\n");
    const std::string Esperado = "Error fatal en la Aplicación. El archivo \"" +
                                 Plataforma::Ruta_Visible(Carpeta.Ruta() + "/Todo.dat") +
                                 "\" no existe";
    // With or without the final "/", the message must show the same path with a single separator.
    for (const std::string& Carpeta_Dada : {Carpeta.Ruta(), Carpeta.Ruta() + "/"}) {
        SCOPED_TRACE(Carpeta_Dada);
        // A new window and navigation for each round, so the recorded calls hold just that start.
        TVentana_Falsa Otra_Ventana;
        TNavegacion Otra{Otra_Ventana, "."};

        Otra.Arrancar(Carpeta_Dada);

        // Compares the full list of calls: the message and the ending, with nothing drawn before
        // or between.
        EXPECT_EQ(Otra_Ventana.Llamadas,
                  (std::vector<std::string>{"Mensaje " + Esperado, "Terminar"}));
        EXPECT_FALSE(Otra.Fichas().Abierto());
        EXPECT_FALSE(Otra.Geografia().Cargada());
    }
}

TEST_F(TPrueba_Arranque, Sin_Ubica_Avisa_Una_Vez_Y_Deja_Los_Nombres_Vacios) {
    Escribir_Fichas(Fichas_Decenas(50, 1));

    Arrancar();
    // Two more pages are drawn after the start to show that the warning is not repeated with each
    // one.
    Navegacion.Avanzar_Pagina();
    Navegacion.Ir_Ultima();

    EXPECT_EQ(Ventana.Mensajes, std::vector<std::string>{Falta_Ubica});
    EXPECT_EQ(Pasos(Ventana.Llamadas)[1], "Mensaje " + Falta_Ubica)
        << "el aviso va entre la preparación de la rejilla y la primera página";
    EXPECT_TRUE(Ventana.Enfocada);
    EXPECT_FALSE(Navegacion.Geografia().Cargada());
    // With 50 records and 20 rows, the last page starts at 50 - 20 = 30, so it is full.
    EXPECT_EQ(Cedulas(), Cedulas_Esperadas(30, 20, 1));
    for (int Fila = 1; Fila <= Filas_Pagina; ++Fila) {
        // The number is copied from the cell because Cedulas() has just checked it; what matters
        // here is the code followed by three empty names.
        EXPECT_EQ(Textos_Fila(Fila),
                  (std::vector<std::string>{Ventana.Celda(0, Fila).Texto, "01-02-03", "", "", ""}));
    }
}

TEST_F(TPrueba_Arranque, Acepta_Los_Nombres_En_Mayusculas) {
    // These records have numbers ending in 1, ten apart, so record 1, shown on the first row, has
    // the number 11.
    Escribir_Fichas(Fichas_Decenas(25, 1), "TODO.DAT");
    Escribir_Archivo("UBICA.TXT", "010203/Zulia/Sur/Norte/\n");

    Arrancar();

    EXPECT_TRUE(Ventana.Mensajes.empty());
    EXPECT_EQ(Ventana.Contador, "25 / 1");
    EXPECT_EQ(Textos_Fila(1),
              (std::vector<std::string>{"11", "01-02-03", "Zulia", "Sur", "Norte"}));
}

// Las carpetas de datos en orden: la del usuario y la del programa, dentro de la del ejemplo.
// Sus Todo.dat se distinguen por el número de fichas: 25 en la del usuario, 40 en la otra.
struct TCaso_Carpetas {
    // Also becomes the name of the test in GoogleTest, so it must be unique and use only letters,
    // digits and underscores.
    const char* Nombre;
    // Lo que hay en la carpeta del usuario (nada: no existe); "dir:" delante, una carpeta.
    std::vector<std::string> Usuario;
    std::vector<std::string> Programa;
    // "usuario" o "programa": la carpeta elegida; el contador y los avisos que se esperan.
    std::string Elegida;
    // The total identifies the file that was read: "25 / 1" is the user's and "40 / 1" the
    // program's.
    std::string Contador;
    std::vector<std::string> Mensajes;
};

// GoogleTest finds this function by the type of its argument and prints the case by name when a
// test fails, instead of dumping its bytes.
void PrintTo(const TCaso_Carpetas& Caso, std::ostream* Salida) {
    *Salida << Caso.Nombre;
}

// TEST_P needs the fixture to offer GetParam, which comes from the second base.
class TPrueba_Carpetas : public TPrueba_Navegacion,
                         public ::testing::WithParamInterface<TCaso_Carpetas> {
protected:
    void Llenar(const std::string& Subcarpeta, const std::vector<std::string>& Nombres,
                int Fichas) {
        for (const std::string& Nombre : Nombres) {
            // Created inside the loop on purpose: an empty list leaves the folder absent, which
            // the case without a user folder depends on.
            std::filesystem::create_directories(Carpeta.Ruta(Subcarpeta));
            if (Nombre.starts_with("dir:")) {
                std::filesystem::create_directory(
                    Carpeta.Ruta(Subcarpeta + "/" + Nombre.substr(4)));
            } else if (Nombre.ends_with(".txt") || Nombre.ends_with(".TXT")) {
                Escribir_Archivo(Subcarpeta + "/" + Nombre, "010203/A/B/C/\n");
            } else {
                Escribir_Fichas(Fichas_Decenas(Fichas, 1), Subcarpeta + "/" + Nombre);
            }
        }
    }
};

TEST_P(TPrueba_Carpetas, Lee_La_Primera_Que_Tiene_Todo_Dat) {
    const TCaso_Carpetas& Caso = GetParam();
    Llenar("usuario", Caso.Usuario, 25);
    Llenar("programa", Caso.Programa, 40);

    // The order of the list is the order of preference: the user's folder is tried before the
    // program's.
    Navegacion.Arrancar(std::vector{Carpeta.Ruta("usuario"), Carpeta.Ruta("programa")});

    EXPECT_EQ(Navegacion.Directorio_Datos(), Carpeta.Ruta(Caso.Elegida) + "/");
    EXPECT_EQ(Ventana.Mensajes, Caso.Mensajes);
    EXPECT_EQ(Ventana.Contador, Caso.Contador);
    EXPECT_FALSE(Ventana.Terminada);
    // The folder must exist afterwards only if Llenar created it, that is, if the case lists
    // something in it.
    EXPECT_EQ(std::filesystem::exists(Carpeta.Ruta("usuario")), !Caso.Usuario.empty())
        << "el arranque no crea la carpeta del usuario";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TPrueba_Carpetas,
    ::testing::Values(
        TCaso_Carpetas{"usuario_con_datos",
                       {"Todo.dat", "Ubica.txt"},
                       {"Todo.dat", "Ubica.txt"},
                       "usuario",
                       "25 / 1",
                       {}},
        // Los archivos de una carpeta no se mezclan con los de la otra.
        TCaso_Carpetas{"usuario_en_mayusculas_sin_tabla",
                       {"TODO.DAT", "notas.txt"},
                       {"Todo.dat", "Ubica.txt"},
                       "usuario",
                       "25 / 1",
                       {Falta_Ubica}},
        TCaso_Carpetas{"usuario_sin_todo_dat",
                       {"Ubica.txt", "Todo.dat.bak", "otro.dat"},
                       {"Todo.dat", "Ubica.txt"},
                       "programa",
                       "40 / 1",
                       {}},
        TCaso_Carpetas{"usuario_con_una_carpeta_todo_dat",
                       {"dir:Todo.dat", "Ubica.txt"},
                       {"todo.dat", "Ubica.txt"},
                       "programa",
                       "40 / 1",
                       {}},
        TCaso_Carpetas{
            "sin_carpeta_del_usuario", {}, {"Todo.dat"}, "programa", "40 / 1", {Falta_Ubica}}),
    [](const auto& Info) { return std::string(Info.param.Nombre); });

// Sin Todo.dat en ninguna, el aviso nombra la primera (la del usuario, que no se crea) y no se
// dibuja nada.
TEST_F(TPrueba_Arranque, Sin_Todo_Dat_En_Ninguna_Avisa_Con_La_Primera) {
    std::filesystem::create_directory(Carpeta.Ruta("programa"));
    Escribir_Archivo("programa/Ubica.txt", "010203/A/B/C/\n");

    Navegacion.Arrancar(std::vector{Carpeta.Ruta("usuario"), Carpeta.Ruta("programa")});

    EXPECT_EQ(
        Ventana.Llamadas,
        (std::vector<std::string>{
            "Mensaje Error fatal en la Aplicación. El archivo \"" +
                Plataforma::Ruta_Visible(Carpeta.Ruta("usuario") + "/Todo.dat") + "\" no existe",
            "Terminar"}));
    // The data directory stays at the first folder, the same one named in the message, although it
    // does not exist.
    EXPECT_EQ(Navegacion.Directorio_Datos(), Carpeta.Ruta("usuario") + "/");
    EXPECT_FALSE(std::filesystem::exists(Carpeta.Ruta("usuario")));
    EXPECT_FALSE(Navegacion.Geografia().Cargada());
}

TEST_F(TPrueba_Arranque, El_Cierre_Suelta_Archivo_Y_Tabla) {
    Escribir_Fichas(Fichas_Decenas(25, 1));
    Escribir_Archivo("Ubica.txt", "010203/A/B/C/\n");
    Arrancar();
    // Without these two checks, the ones after closing could pass on a navigation that had never
    // opened anything.
    ASSERT_TRUE(Navegacion.Fichas().Abierto());
    ASSERT_TRUE(Navegacion.Geografia().Cargada());
    // Keeps the number of calls made by the start, so any call to the window during Cerrar shows
    // up as a difference.
    const auto Llamadas = Ventana.Llamadas.size();

    Navegacion.Cerrar();

    EXPECT_FALSE(Navegacion.Fichas().Abierto());
    EXPECT_FALSE(Navegacion.Geografia().Cargada());
    EXPECT_EQ(Navegacion.Geografia().Entradas(), 0u);
    EXPECT_EQ(Ventana.Llamadas.size(), Llamadas) << "cerrar no dibuja";
}

} // namespace
