/*
 * Checks the seed texts made for the geography reader, and the program that writes them to a
 * folder. The first tests call Semillas_Geografia directly and look at sizes, at the bytes around
 * block borders and at repeatability. The others run the program: wrong or informative command
 * lines must write nothing, and a valid one must leave one file per seed, equal to the text in
 * memory.
 */
#include "Carpeta_Prueba.h"
#include "Semillas_Geografia.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = 1024 * KiB;
// La longitud máxima de entrada del objetivo: una semilla más larga se truncaría.
constexpr std::size_t Longitud_Maxima = 3 * MiB;

// Indexes the seeds by name. Two seeds with the same name would become one entry, and the count of
// three below would then fail.
std::map<std::string, std::string> Por_Nombre() {
    std::map<std::string, std::string> Textos;
    for (auto& Semilla : Semillas_Geografia()) {
        Textos[Semilla.Nombre] = std::move(Semilla.Texto);
    }
    return Textos;
}

TEST(Semillas_Geografia, Cruzan_Los_Bloques_Sin_Pasar_De_La_Longitud_Maxima) {
    const auto Textos = Por_Nombre();
    ASSERT_EQ(Textos.size(), 3u);
    for (const auto& [Nombre, Texto] : Textos) {
        SCOPED_TRACE(Nombre);
        // Each seed is longer than two blocks of 4 KiB, so all of them cross at least two borders
        // of that size.
        EXPECT_GT(Texto.size(), 8 * KiB);
        EXPECT_LE(Texto.size(), Longitud_Maxima);
    }
    struct TMarca {
        const char* Semilla;
        std::size_t Desplazamiento;
        char Byte;
    };
    // El CRLF partido: el CR acaba un bloque y el LF abre el siguiente.
    const TMarca Marcas[] = {
        {"cruce_de_4_kib", 4 * KiB - 1, '\r'}, {"cruce_de_4_kib", 4 * KiB, '\n'},
        {"cruce_de_1_mib", MiB - 1, '\r'},     {"cruce_de_1_mib", MiB, '\n'},
        {"cruce_de_4_kib", 8 * KiB + 7, '/'},
    };
    for (const auto& Marca : Marcas) {
        SCOPED_TRACE(std::string(Marca.Semilla) + " en " + std::to_string(Marca.Desplazamiento));
        // Offsets start at zero: byte 4095 is the CR that ends the first 4 KiB block and byte 4096
        // the LF that opens the second. An unknown name or an offset past the end makes at()
        // throw.
        EXPECT_EQ(Textos.at(Marca.Semilla).at(Marca.Desplazamiento), Marca.Byte);
    }
    const std::string& Grande = Textos.at("cruce_de_1_mib");
    EXPECT_GT(Grande.size(), 2 * MiB);
    // Its last line has no LF, so it is closed by the end of the text.
    EXPECT_NE(Grande.back(), '\n');
    EXPECT_GT(Textos.at("ctrl_z_tras_1_mib").find('\x1A'), MiB);
}

TEST(Semillas_Geografia, Siempre_Los_Mismos_Bytes) {
    // Both calls build the seeds anew, and the maps compare names as well as contents.
    EXPECT_EQ(Por_Nombre(), Por_Nombre());
}

using Semillas_Geografia_Programa = TCarpeta_Prueba;

// Las opciones no se toman por carpeta: contestan o se rechazan sin escribir nada.
TEST_F(Semillas_Geografia_Programa, Opciones_Sin_Escribir_Nada) {
    struct TCaso {
        std::vector<std::string> Argumentos;
        int Codigo_Salida;
        std::string Texto;
    };
    for (const TCaso& Caso :
         std::vector<TCaso>{{{"-h"}, 0, "Uso: semillas_geografia"},
                            {{"--help"}, 0, "Uso: semillas_geografia"},
                            {{"--version"}, 0, "semillas_geografia (ConsultaCedulas) "},
                            {{"-x"}, 2, "opción desconocida: -x"},
                            {{}, 2, "Uso: semillas_geografia"},
                            {{Carpeta, Carpeta}, 2, "Uso: semillas_geografia"}}) {
        // One case has no arguments, and front() must not be called on an empty vector.
        SCOPED_TRACE(Caso.Argumentos.empty() ? "" : Caso.Argumentos.front());
        const auto Resultado = Ejecutar_Programa(RUTA_SEMILLAS_GEOGRAFIA, Caso.Argumentos);
        EXPECT_EQ(Resultado.Codigo_Salida, Caso.Codigo_Salida) << Resultado.Salida;
        EXPECT_NE(Resultado.Salida.find(Caso.Texto), std::string::npos) << Resultado.Salida;
        for (const std::string& Argumento : Caso.Argumentos) {
            // Carpeta is the only argument that exists beforehand. The others, such as -h, would
            // appear in the working directory if taken for a folder.
            EXPECT_TRUE(Argumento == Carpeta || !Existe(Argumento)) << Argumento;
        }
        EXPECT_TRUE(std::filesystem::is_empty(Carpeta));
    }
}

// Tras "--" una carpeta que empieza por guion recibe las semillas.
TEST_F(Semillas_Geografia_Programa, Carpeta_Tras_Dos_Guiones) {
    // The folder does not exist yet, so the program has to create it.
    const std::string Destino = Ruta("-semillas");
    const auto Resultado = Ejecutar_Programa(RUTA_SEMILLAS_GEOGRAFIA, {"--", Destino});
    ASSERT_EQ(Resultado.Codigo_Salida, 0) << Resultado.Salida;
    for (const auto& [Nombre, Texto] : Por_Nombre()) {
        // Each file is named exactly like its seed and must match it byte for byte.
        EXPECT_EQ(Leer_Archivo(Destino + "/" + Nombre), Texto) << Nombre;
    }
}

} // namespace
