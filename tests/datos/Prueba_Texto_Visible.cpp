#include "Texto_Visible.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(Prueba_Texto_Visible, Controles_En_Blanco_O_Visibles_Y_Lo_Demas_Tal_Cual) {
    struct TCaso {
        std::string Entrada;
        std::string Visible;
    };
    for (const TCaso& Caso : std::vector<TCaso>{
             {"", ""},
             {"Petare", "Petare"},
             {"a\tb\rc\nd", "a b c d"},
             {"\x1B[2J", "\xE2\x90\x9B[2J"},
             {"\0"s, "\xE2\x90\x80"},
             {"\x1F\x7F", "\xE2\x90\x9F\xE2\x90\xA1"},
             // C1: U+0080 y U+009F; U+00A0 (blanco duro) y U+00C1 ya no son controles.
             {"\xC2\x80.\xC2\x9F", "\xEF\xBF\xBD.\xEF\xBF\xBD"},
             {"\xC2\xA0\xC3\x81\xE2\x82\xAC", "\xC2\xA0\xC3\x81\xE2\x82\xAC"},
             // Lo que no es UTF-8 no se toma por un control de C1.
             {"\xC2"
              "A",
              "\xC2"
              "A"},
             {"fin \xC2", "fin \xC2"},
         }) {
        EXPECT_EQ(Texto_Visible(Caso.Entrada), Caso.Visible) << Caso.Entrada;
    }
}

} // namespace
