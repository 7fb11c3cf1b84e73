#include "Semillas_Geografia.h"

#include <gtest/gtest.h>
#include <map>

namespace {

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = 1024 * KiB;
// La longitud máxima de entrada del objetivo: una semilla más larga se truncaría.
constexpr std::size_t Longitud_Maxima = 3 * MiB;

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
        EXPECT_EQ(Textos.at(Marca.Semilla).at(Marca.Desplazamiento), Marca.Byte);
    }
    const std::string& Grande = Textos.at("cruce_de_1_mib");
    EXPECT_GT(Grande.size(), 2 * MiB);
    EXPECT_NE(Grande.back(), '\n');
    EXPECT_GT(Textos.at("ctrl_z_tras_1_mib").find('\x1A'), MiB);
}

TEST(Semillas_Geografia, Siempre_Los_Mismos_Bytes) {
    EXPECT_EQ(Por_Nombre(), Por_Nombre());
}

} // namespace
