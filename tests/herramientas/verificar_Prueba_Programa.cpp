// El ejecutable verificar_datos: estado de salida, informe y archivos intactos.
#include "Plataforma.h"
#include "Programa_Externo.h"
#include "Verificador_Datos.h"
#include "verificar_Apoyo.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <gmock/gmock.h>

namespace {

class Verificar_Programa : public TPrueba_Carpeta {};

// One run of the program. "CARPETA" inside an argument is replaced by the temporary folder before
// the run, and Texto is a fragment that the output must contain, not the whole output.
struct TCaso_Programa {
    const char* Nombre;
    std::string Fichas; // vacío: sin Todo.dat
    std::vector<std::string> Argumentos;
    int Estado;
    std::string Texto;
};

TEST_F(Verificar_Programa, Estado_De_Salida_E_Informe) {
    const std::string Tabla = "010203/A/\n";
    // Status 0 means in order or information shown, 1 out of order, and 2 that the check could not
    // be done. Equal neighbours such as 2, 2 count as ordered. In 1, 5, 3 the first record out of
    // order is 2, counted from zero. The cases for -x, -h and --version use that same unordered
    // data: a status other than 1 shows that the option was handled instead of the check.
    const TCaso_Programa Casos[] = {
        {"ordenado_en_la_carpeta_actual",
         Bytes_Numeros({1, 2, 2}),
         {},
         0,
         "Resultado: los registros están ordenados."},
        {"ordenado_con_carpeta",
         Bytes_Numeros({1, 2}),
         {"CARPETA"},
         0,
         "Orden por número: ascendente"},
        {"desordenado",
         Bytes_Numeros({1, 5, 3}),
         {"CARPETA"},
         1,
         "primer registro fuera de orden: 2"},
        {"sin_todo_dat", "", {"CARPETA"}, 2, "Todo.dat: no existe"},
        {"carpeta_inexistente", Bytes_Numeros({1}), {"CARPETA/otra"}, 2, "no existe"},
        {"demasiados_argumentos",
         Bytes_Numeros({1}),
         {".", "."},
         2,
         "Uso: verificar_datos [CARPETA]"},
        {"opcion_desconocida", Bytes_Numeros({1, 5, 3}), {"-x"}, 2, "opción desconocida: -x"},
        {"carpeta_con_guion", Bytes_Numeros({1}), {"--", "-x"}, 2, "-x/Todo.dat: no existe"},
        {"ayuda", Bytes_Numeros({1, 5, 3}), {"-h"}, 0, "Uso: verificar_datos [CARPETA]"},
        {"version",
         Bytes_Numeros({1, 5, 3}),
         {"--version"},
         0,
         "verificar_datos (ConsultaCedulas) "},
    };
    for (const TCaso_Programa& Caso : Casos) {
        SCOPED_TRACE(Caso.Nombre);
        // The cases share one folder, so the file of the previous one has to go; otherwise
        // "sin_todo_dat" would find it. Removing a file that does not exist is not an error.
        std::filesystem::remove(Carpeta + "Todo.dat");
        if (!Caso.Fichas.empty()) {
            Escribir("Todo.dat", Caso.Fichas);
        }
        Escribir("Ubica.txt", Tabla);
        // Works on a copy because the case is const. The 7 is the length of "CARPETA", so the rest
        // of the argument survives, as in "CARPETA/otra".
        std::vector<std::string> Argumentos = Caso.Argumentos;
        for (std::string& Argumento : Argumentos) {
            if (const auto Marca = Argumento.find("CARPETA"); Marca != std::string::npos) {
                Argumento.replace(Marca, 7, Carpeta);
            }
        }
        // The last argument is the working folder of the program, which is what lets the case with
        // no arguments find its data.
        const TEjecucion_Programa Ejecucion =
            Ejecutar_Programa(RUTA_VERIFICAR_DATOS, Argumentos, Carpeta);
        EXPECT_EQ(Ejecucion.Estado, Caso.Estado) << Ejecucion.Salida;
        // Las rutas, como las escribe el sistema.
        EXPECT_THAT(Ejecucion.Salida, testing::HasSubstr(Plataforma::Ruta_Visible(Caso.Texto)));
    }
}

// Una carpeta con letras de fuera de la página de códigos del sistema llega entera al programa.
TEST_F(Verificar_Programa, Carpeta_Con_Letras_De_Cualquier_Alfabeto) {
    // Mixes accented Latin and Greek letters, which no single-byte code page of Windows covers
    // together with certainty. Direct calls to std::filesystem get the path through Ruta_Sistema.
    const std::string Datos = Carpeta + "Cédulas Ελλάδα";
    std::filesystem::create_directory(Ruta_Sistema(Datos));
    Escribir("Cédulas Ελλάδα/Todo.dat", Bytes_Numeros({1, 2}));
    Escribir("Cédulas Ελλάδα/Ubica.txt", "010203/A/\n");
    const TEjecucion_Programa Ejecucion = Ejecutar_Programa(RUTA_VERIFICAR_DATOS, {Datos}, Carpeta);
    EXPECT_EQ(Ejecucion.Estado, 0) << Ejecucion.Salida;
    EXPECT_THAT(Ejecucion.Salida, testing::HasSubstr("Resultado: los registros están ordenados."));
}

// Content and modification date together: a program that rewrote the same bytes would leave the
// content equal but change the date.
struct TFoto_Archivo {
    std::string Bytes;
    std::filesystem::file_time_type Modificado;
};

TFoto_Archivo Foto(const std::string& Ruta) {
    return {Contenido_De(Ruta), std::filesystem::last_write_time(Ruta_Sistema(Ruta))};
}

void Esperar_Igual(const TFoto_Archivo& Antes, const TFoto_Archivo& Despues) {
    EXPECT_EQ(Despues.Bytes, Antes.Bytes);
    // Compares the raw tick counts, so even a change smaller than a second is noticed and a
    // failure prints two plain numbers.
    EXPECT_EQ(Despues.Modificado.time_since_epoch().count(),
              Antes.Modificado.time_since_epoch().count());
}

std::vector<std::string> Nombres_En(const std::string& Carpeta) {
    std::vector<std::string> Nombres;
    for (const auto& Elemento : std::filesystem::directory_iterator(Carpeta)) {
        Nombres.push_back(Elemento.path().filename().string());
    }
    // directory_iterator gives no fixed order, so the names are sorted to make two listings
    // comparable.
    std::sort(Nombres.begin(), Nombres.end());
    return Nombres;
}

// Con todos los hallazgos a la vez, ni la función ni el programa tocan la carpeta.
TEST_F(Verificar_Programa, No_Escribe_Nada) {
    // Gathers a repeated number (5, 5), a descent (5 to 1), a code missing from the table
    // (09-09-09) and three loose bytes at the end. The table adds a line without a bar and a
    // repeated key.
    const std::string Fichas = Escribir(
        "Todo.dat", Bytes_Fichas({{1, 2, 3, 5}, {1, 2, 3, 5}, {9, 9, 9, 1}}) + "\x01\x02\x03");
    const std::string Tabla = Escribir("Ubica.txt", "010203/A/\r\nsin barra\n010203/B/\n");
    // Una fecha antigua, con fracción de segundo: cualquier escritura la cambiaría.
    using namespace std::chrono_literals;
    // Rounds the present down to a whole second, goes back 25 years of 365 days and adds
    // 0.123456789 s. The fraction also exposes a program that restores the date with only whole
    // seconds.
    const auto Antigua =
        std::chrono::floor<std::chrono::seconds>(std::filesystem::file_time_type::clock::now()) -
        24h * 365 * 25 + 123456789ns;
    std::filesystem::last_write_time(Ruta_Sistema(Fichas), Antigua);
    std::filesystem::last_write_time(Ruta_Sistema(Tabla), Antigua);
    // The photos are read back after setting the dates, so any rounding by the file system is
    // already in the expected value.
    const TFoto_Archivo Fichas_Antes = Foto(Fichas);
    const TFoto_Archivo Tabla_Antes = Foto(Tabla);
    const std::vector<std::string> Nombres_Antes = Nombres_En(Carpeta);

    const TInforme_Verificacion Informe = Verificar_Datos(Carpeta);
    EXPECT_FALSE(Informe.Fichas.Ordenado());
    // Status 1 proves that the program got as far as checking the order, so the comparisons below
    // follow a complete run and not an early error.
    EXPECT_EQ(Ejecutar_Programa(RUTA_VERIFICAR_DATOS, {}, Carpeta).Estado, 1);

    Esperar_Igual(Fichas_Antes, Foto(Fichas));
    Esperar_Igual(Tabla_Antes, Foto(Tabla));
    EXPECT_EQ(Nombres_En(Carpeta), Nombres_Antes);
}

} // namespace
