#include "Cifrado.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <random>
#include <stdexcept>

namespace {

// Vectores calculados aparte, con otra implementación de la definición del registro de clave.
struct TVector {
    const char* Nombre;
    std::string Entrada;
    std::uint16_t Semilla;
    // Both results come from applying an operation to Entrada; they are not inverses of each
    // other.
    std::string Descifrado;
    std::string Cifrado;
};

// GoogleTest finds this by argument lookup and prints the name instead of raw bytes.
void PrintTo(const TVector& Caso, std::ostream* Salida) {
    *Salida << Caso.Nombre;
}

class Vectores_Cifrado : public testing::TestWithParam<TVector> {};

TEST_P(Vectores_Cifrado, Dan_Los_Bytes_Esperados) {
    const TVector& Vector = GetParam();
    EXPECT_EQ(Descifrar_Texto(Vector.Entrada, Vector.Semilla), Vector.Descifrado);
    EXPECT_EQ(Cifrar_Texto(Vector.Entrada, Vector.Semilla), Vector.Cifrado);
}

// The explicit length 5 keeps the leading zero byte, which would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    Prueba_Cifrado, Vectores_Cifrado,
    testing::Values(TVector{"vacio", "", Semilla_Textos, "", ""},
                    // La clave avanza con el byte cifrado: descifrar y cifrar los mismos bytes
                    // dan salidas distintas desde el segundo byte.
                    TVector{"bytes_extremos", std::string("\x00\xFF\x80\x41\x0A", 5),
                            Semilla_Textos, "\x3A\x98\x93\xB9\x99", "\x3A\xBF\x5B\x49\x9D"},
                    TVector{"semilla_cero", std::string("\x00\xFF\x80\x41\x0A", 5), 0,
                            std::string("\x00\xB0\x10\xFF\x61", 5),
                            std::string("\x00\xB0\x3D\x15\xC8", 5)},
                    TVector{"texto", "Equipo", Semilla_Textos, "\x7F\x7D\x81\xDA\xF7\xD7",
                            "\x7F\x94\x9E\xDF\xEA\xC6"}),
    [](const testing::TestParamInfo<TVector>& Info) { return Info.param.Nombre; });

TEST(Prueba_Cifrado, Ida_Y_Vuelta_Conserva_Largo_Y_Bytes) {
    // A fixed seed makes failures repeatable.
    std::mt19937 Azar(20030202);
    // The distribution uses int because the standard does not allow character types there.
    std::uniform_int_distribution<int> Byte(0, 255);
    for (std::size_t Largo = 0; Largo <= Largo_Maximo_Cifrado; ++Largo) {
        std::string Plano(Largo, '\0');
        for (char& Letra : Plano) {
            Letra = static_cast<char>(Byte(Azar));
        }
        SCOPED_TRACE(Largo);
        const std::string Cifrado = Cifrar_Texto(Plano, Semilla_Textos);
        ASSERT_EQ(Cifrado.size(), Largo);
        EXPECT_EQ(Descifrar_Texto(Cifrado, Semilla_Textos), Plano);
        EXPECT_EQ(Descifrar_Texto(Plano, Semilla_Textos).size(), Largo);
    }
}

TEST(Prueba_Cifrado, Mas_De_255_Bytes_No_Se_Cifran) {
    EXPECT_NO_THROW(Cifrar_Texto(std::string(255, 'a'), Semilla_Textos));
    EXPECT_THROW(Cifrar_Texto(std::string(256, 'a'), Semilla_Textos), std::length_error);
}

// Descifra solo los bytes de la vista: en un bloque de su largo exacto (el sanitizador de memoria
// ve un byte de más) y en medio de otros bytes, que no entran en el texto ni en lo que lo
// sigue. Los dos bytes de detrás descifrados no pueden dar ambos un 0.
TEST(Prueba_Cifrado, Lee_Solo_Los_Bytes_De_La_Vista) {
    const std::string Plano = "Equipo";
    const std::string Cifrado = Cifrar_Texto(Plano, Semilla_Textos);
    const auto Exacto = std::make_unique<char[]>(Cifrado.size());
    std::copy(Cifrado.begin(), Cifrado.end(), Exacto.get());
    EXPECT_EQ(Descifrar_Texto({Exacto.get(), Cifrado.size()}, Semilla_Textos), Plano);
    for (const char Detras : {'\x00', '\xFF'}) {
        const std::string Con_Mas = Cifrado + Detras + "resto";
        const std::string Descifrado =
            Descifrar_Texto(std::string_view(Con_Mas).substr(0, Cifrado.size()), Semilla_Textos);
        EXPECT_EQ(Descifrado, Plano);
        EXPECT_EQ(Descifrado.c_str()[Descifrado.size()], '\0') << "escrito tras el final";
    }
}

} // namespace
