#include "Error_Entrada_Salida.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(Prueba_Error_Entrada_Salida, Texto_Segun_El_Numero) {
    const std::pair<int, const char*> Casos[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {103, "I/O error 103"},
        {131, "I/O error 131"},
        {32, "I/O error 32"},
    };
    for (const auto& [Numero, Texto] : Casos) {
        const TError_Entrada_Salida Error(Numero);
        EXPECT_EQ(Error.Numero(), Numero);
        EXPECT_STREQ(Error.what(), Texto);
    }
}

} // namespace
