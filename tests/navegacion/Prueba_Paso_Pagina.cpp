/*
 * Checks which texts count as a page step: Entero_Paso_Pagina must return the number or nullopt,
 * and Valor_Paso_Pagina the same number or 1 in its place.
 */
#include "Paso_Pagina.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct TCaso_Paso {
    std::string Texto;
    std::int32_t Valor;
};

TEST(Paso_Pagina, Un_Entero_De_32_Bits_Vale_Tal_Como_Esta_Escrito) {
    // Signs, leading zeros and surrounding spaces or tabs are accepted. The minimum is written as
    // −2147483647 − 1 because the literal 2147483648 does not fit in a 32-bit int.
    const TCaso_Paso Casos[] = {
        {"20", 20},
        {"1", 1},
        {"0", 0},
        {"-0", 0},
        {"+7", 7},
        {"-5", -5},
        {"100000", 100000},
        {"100001", 100001},
        {"000050", 50},
        {"  50\t", 50},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-00000000002147483648", -2147483647 - 1},
        {"999999999", 999999999},
    };
    for (const auto& Caso : Casos) {
        SCOPED_TRACE("texto «" + Caso.Texto + "»");
        EXPECT_EQ(Entero_Paso_Pagina(Caso.Texto), Caso.Valor);
        EXPECT_EQ(Valor_Paso_Pagina(Caso.Texto), Caso.Valor);
    }
}

TEST(Paso_Pagina, Lo_Que_No_Es_Un_Entero_De_32_Bits_Vale_1) {
    // 4294967296 is 2^32 and would wrap to 0 in 32 bits. The length 2 keeps the null byte inside
    // the text, which would otherwise end at "5".
    const std::string Casos[] = {
        "",
        "   ",
        "-",
        "+",
        "+-1",
        "--1",
        "1-2",
        "- 5",
        "5 0",
        "1e3",
        "0x10",
        "1.000",
        "1,000",
        "2147483648",
        "-2147483649",
        "99999999999",
        "99999999999999999999999999999999",
        "4294967296",
        std::string("5\0", 2),
        "\n5",
        "\xd9\xa5", // cifra arábiga 5 en UTF-8
    };
    for (const auto& Texto : Casos) {
        SCOPED_TRACE("texto «" + Texto + "»");
        EXPECT_EQ(Entero_Paso_Pagina(Texto), std::nullopt);
        EXPECT_EQ(Valor_Paso_Pagina(Texto), 1);
    }
}

} // namespace
