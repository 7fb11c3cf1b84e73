#include "Texto.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace {

// Decodificador UTF-8 propio de la prueba, solo para secuencias bien formadas de hasta 3 bytes.
std::vector<char32_t> Puntos_De(std::string_view Utf8) {
    std::vector<char32_t> Puntos;
    for (std::size_t Posicion = 0; Posicion < Utf8.size();) {
        const auto Byte = [&](std::size_t Desplazamiento) {
            return static_cast<char32_t>(
                static_cast<unsigned char>(Utf8[Posicion + Desplazamiento]));
        };
        if (Byte(0) < 0x80) {
            Puntos.push_back(Byte(0));
            Posicion += 1;
        } else if (Byte(0) < 0xE0) {
            Puntos.push_back((Byte(0) & 0x1F) << 6 | (Byte(1) & 0x3F));
            Posicion += 2;
        } else {
            Puntos.push_back((Byte(0) & 0x0F) << 12 | (Byte(1) & 0x3F) << 6 | (Byte(2) & 0x3F));
            Posicion += 3;
        }
    }
    return Puntos;
}

TEST(Prueba_Texto, Windows1252_Los_256_Bytes) {
    std::string Todos;
    for (int Byte = 0; Byte < 256; ++Byte) {
        Todos += static_cast<char>(Byte);
    }
    const std::string Utf8 = Windows1252_A_Utf8(Todos);
    // 128 de ASCII en un byte; 96 de Latin-1, los 5 sin definir y 10 definidos por debajo de
    // U+0800 en dos; los otros 17 definidos en tres.
    EXPECT_EQ(Utf8.size(), 128u + (96 + 5 + 10) * 2 + 17 * 3);
    const std::vector<char32_t> Puntos = Puntos_De(Utf8);
    ASSERT_EQ(Puntos.size(), 256u);

    const std::set<int> Sin_Definir{0x81, 0x8D, 0x8F, 0x90, 0x9D};
    std::set<char32_t> Definidos;
    for (int Byte = 0; Byte < 256; ++Byte) {
        SCOPED_TRACE(Byte);
        if (Byte < 0x80 || Byte >= 0xA0 || Sin_Definir.contains(Byte)) {
            EXPECT_EQ(Puntos[Byte], static_cast<char32_t>(Byte));
        } else {
            // Los 27 definidos de 0x80 … 0x9F caen todos fuera de Latin-1, y son distintos.
            EXPECT_GT(Puntos[Byte], 0xFFu);
            EXPECT_TRUE(Definidos.insert(Puntos[Byte]).second);
        }
    }
    EXPECT_EQ(Windows1252_A_Utf8("\x80\x85\x8A\x91\x92\x96\x99\x9F"),
              "\u20AC\u2026\u0160\u2018\u2019\u2013\u2122\u0178");
    EXPECT_EQ(Windows1252_A_Utf8("Espa\xF1"
                                 "a, Bol\xEDvar, \xD1"
                                 "u\xF1"
                                 "oa"),
              "España, Bolívar, Ñuñoa");
    EXPECT_EQ(Windows1252_A_Utf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

// La conversión va byte a byte: la de un texto es la de sus bytes uno tras otro, esté donde esté
// cada byte no ASCII, también escrita en un búfer sucio que no se pone a cero.
// Además de textos al azar, todos los de hasta 20 bytes ASCII con a lo sumo uno que no lo es, en
// cualquier lugar.
TEST(Prueba_Texto, Windows1252_Byte_A_Byte_Con_Bufer_Reutilizado) {
    std::vector<std::string> Textos;
    for (std::size_t Longitud = 0; Longitud <= 20; ++Longitud) {
        Textos.emplace_back(Longitud, 'a');
        for (std::size_t Lugar = 0; Lugar < Longitud; ++Lugar) {
            Textos.emplace_back(Longitud, 'a');
            Textos.back()[Lugar] = '\xE9';
        }
    }
    std::mt19937 Azar(5);
    for (int Vez = 0; Vez < 500; ++Vez) {
        std::string Texto(std::uniform_int_distribution<std::size_t>(0, 150)(Azar), 'a');
        for (char& Letra : Texto) {
            const int Byte = std::uniform_int_distribution<int>(0, 3)(Azar) == 0
                                 ? std::uniform_int_distribution<int>(0x80, 0xFF)(Azar)
                                 : std::uniform_int_distribution<int>(0x20, 0x7E)(Azar);
            Letra = static_cast<char>(Byte);
        }
        Textos.push_back(Texto);
    }
    for (const std::string& Texto : Textos) {
        std::string Esperado;
        for (const char Letra : Texto) {
            Esperado += Windows1252_A_Utf8(std::string_view(&Letra, 1));
        }
        std::string Bufer(Espacio_Utf8(Texto.size()), '\xFF');
        const char* const Fin = Convertir_A_Utf8(Texto, Bufer.data());
        ASSERT_EQ(std::string_view(Bufer.data(), static_cast<std::size_t>(Fin - Bufer.data())),
                  Esperado)
            << ::testing::PrintToString(Texto);
        ASSERT_EQ(Windows1252_A_Utf8(Texto), Esperado);
    }
}

TEST(Prueba_Texto, Formato_Numero) {
    constexpr auto Maximo = std::numeric_limits<std::int32_t>::max();
    constexpr auto Minimo = std::numeric_limits<std::int32_t>::min();
    struct TCaso {
        std::int32_t Valor;
        const char* Separador;
        const char* Texto;
    };
    for (const TCaso& Caso : {
             TCaso{0, ".", ""},
             TCaso{1, ".", "1"},
             TCaso{999, ".", "999"},
             TCaso{1000, ".", "1.000"},
             TCaso{100000, ".", "100.000"},
             TCaso{12345678, ".", "12.345.678"},
             TCaso{-5, ".", "-5"},
             TCaso{-999, ".", "-999"},
             TCaso{-1000, ".", "-1.000"},
             TCaso{Maximo, ".", "2.147.483.647"},
             TCaso{Minimo, ".", "-2.147.483.648"},
             TCaso{1234567, ",", "1,234,567"},
             TCaso{12345678, "", "12345678"},
             TCaso{Minimo, "", "-2147483648"},
             TCaso{0, "", ""},
             TCaso{12345678, "\u202F", "12\u202F345\u202F678"},
             TCaso{-1000, "\u202F", "-1\u202F000"},
             TCaso{Minimo, " y luego ", "-2 y luego 147 y luego 483 y luego 648"},
         }) {
        EXPECT_EQ(Formato_Numero(Caso.Valor, Caso.Separador), Caso.Texto)
            << Caso.Valor << " con '" << Caso.Separador << "'";
        std::string Bufer = "Total: " + std::string(Espacio_Numero(Caso.Separador), '\xFF');
        const char* const Fin = Escribir_Numero(Caso.Valor, Caso.Separador, Bufer.data() + 7);
        EXPECT_EQ(std::string_view(Bufer.data(), static_cast<std::size_t>(Fin - Bufer.data())),
                  std::string("Total: ") + Caso.Texto);
    }
}

} // namespace
