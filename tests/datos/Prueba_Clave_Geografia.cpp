#include "Clave_Geografia.h"
#include "Ficha.h"
#include "Referencia_Ubica.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>

namespace {

// El campo en un búfer con la holgura que Del_Campo puede leer, lleno de cifras tras el campo:
// lo que sigue al campo no cuenta.
std::uint64_t Clave_Campo(const std::string& Campo) {
    std::string Bufer = Campo + std::string(Clave_Geografia::Bytes_Legibles, '7');
    return Clave_Geografia::Del_Campo({Bufer.data(), Campo.size()});
}

TEST(Prueba_Clave_Geografia, Solo_Tienen_Clave_Los_Textos_De_Un_Codigo) {
    struct TCaso {
        const char* Campo;
        bool Con_Clave;
    };
    const TCaso Casos[] = {
        {"010203", true},      {"999999", true},
        {"000000", true},      {"1000507", true},
        {"0510007", true},     {"0507100", true},
        {"0990507", false},    {"2560507", false},
        {"2550507", true},     {"10010007", true},
        {"10007100", true},    {"07100100", true},
        {"09910007", false},   {"100100100", true},
        {"255255255", true},   {"256100100", false},
        {"100099100", false},  {"01020", false},
        {"1234567890", false}, {"", false},
        {"01-02-03", false},   {"0102 3", false},
        {"01020/", false},     {"0102:3", false},
        {"ab0102", false},     {"\xB0\xB1\xB2\xB3\xB4\xB5", false},
    };
    for (const TCaso& Caso : Casos) {
        SCOPED_TRACE(Caso.Campo);
        EXPECT_EQ(Es_Clave_De_Codigo(Caso.Campo), Caso.Con_Clave);
        EXPECT_EQ(Clave_Campo(Caso.Campo) != 0, Caso.Con_Clave);
    }
}

// Textos de cifras al azar (y a veces otro byte): tienen clave si y solo si la referencia dice
// que salen de un código, y dos textos distintos no dan nunca la misma.
TEST(Prueba_Clave_Geografia, Claves_Al_Azar_Frente_A_La_Referencia) {
    std::mt19937 Azar(5);
    const std::string Letras = "0123456789012345678901201201201201225/-a";
    std::map<std::uint64_t, std::string> Textos_De_Clave;
    for (int Vez = 0; Vez < 20000; ++Vez) {
        std::string Campo(std::uniform_int_distribution<std::size_t>(5, 10)(Azar), ' ');
        for (char& Letra : Campo) {
            Letra = Letras[std::uniform_int_distribution<std::size_t>(0, Letras.size() - 1)(Azar)];
        }
        SCOPED_TRACE(Campo);
        const std::uint64_t Clave = Clave_Campo(Campo);
        ASSERT_EQ(Clave != 0, Es_Clave_De_Codigo(Campo));
        if (Clave != 0) {
            const auto [Lugar, Nueva] = Textos_De_Clave.try_emplace(Clave, Campo);
            ASSERT_TRUE(Nueva || Lugar->second == Campo) << "la misma clave que " << Lugar->second;
        }
    }
    EXPECT_GT(Textos_De_Clave.size(), 1000u);
}

// La clave de una ficha es la de su Codigo_Texto, con o sin guiones: cada valor de cada byte.
TEST(Prueba_Clave_Geografia, Ficha_Igual_Que_Su_Texto) {
    for (int Byte = 0; Byte < 256; ++Byte) {
        for (const int Otro : {0, 9, 10, 99, 100, 199, 255}) {
            const auto Uno = static_cast<std::uint8_t>(Byte);
            const auto Dos = static_cast<std::uint8_t>(Otro);
            for (const std::array<std::uint8_t, 3> Codigo :
                 {std::array{Uno, Dos, Dos}, std::array{Dos, Uno, Dos},
                  std::array{Dos, Dos, Uno}}) {
                TFicha Ficha;
                Ficha.Codigo = Codigo;
                const std::string Texto = Codigo_Texto(Ficha);
                std::string Clave = Texto;
                std::erase(Clave, '-');
                SCOPED_TRACE(Texto);
                const std::uint64_t De_Ficha = Clave_Geografia::De_Ficha(Ficha);
                ASSERT_NE(De_Ficha, 0u);
                ASSERT_EQ(Clave_Geografia::Del_Codigo_Texto(Texto), De_Ficha);
                ASSERT_EQ(Clave_Campo(Clave), De_Ficha);
            }
        }
    }
}

TEST(Prueba_Clave_Geografia, Texto_De_Busqueda) {
    EXPECT_EQ(Clave_Geografia::Del_Codigo_Texto("0-1-0-2-0-3"), Clave_Campo("010203"));
    EXPECT_EQ(Clave_Geografia::Del_Codigo_Texto("010203"), Clave_Campo("010203"));
    EXPECT_EQ(Clave_Geografia::Del_Codigo_Texto("100-100-100-1"), 0u);
    EXPECT_EQ(Clave_Geografia::Del_Codigo_Texto("--"), 0u);
    EXPECT_EQ(Clave_Geografia::Del_Codigo_Texto("01-02-0x"), 0u);
}

} // namespace
