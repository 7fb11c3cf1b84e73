/*
 * Checks how a record's code is written as text and how a record is decoded from its eight bytes,
 * including the sign and byte order of Numero.
 */
#include "Apoyo.h"
#include "Ficha.h"

#include <gtest/gtest.h>

namespace {

TEST(Prueba_Ficha, Codigo_Texto_Con_Al_Menos_Dos_Cifras) {
    struct TCaso {
        std::array<std::uint8_t, 3> Codigo;
        std::uint8_t Reservado;
        const char* Texto;
    };
    // One-digit values get a leading zero and longer ones stay as they are. The last case shows
    // that Reservado does not change the text.
    for (const TCaso& Caso : {
             TCaso{{1, 2, 3}, 0, "01-02-03"},
             TCaso{{10, 0, 7}, 0, "10-00-07"},
             TCaso{{100, 5, 255}, 0, "100-05-255"},
             TCaso{{0, 0, 0}, 0, "00-00-00"},
             TCaso{{9, 99, 199}, 0, "09-99-199"},
             TCaso{{1, 2, 3}, 0xFF, "01-02-03"},
         }) {
        TFicha Ficha;
        Ficha.Codigo = Caso.Codigo;
        Ficha.Reservado = Caso.Reservado;
        EXPECT_EQ(Codigo_Texto(Ficha), Caso.Texto);
        EXPECT_EQ(TTexto_Codigo(Ficha).Vista(), Caso.Texto);
    }
}

TEST(Prueba_Ficha, Decodifica_Little_Endian_Con_Signo) {
    // The smallest value is written as a subtraction because 2147483648 does not fit in an int.
    for (const std::int32_t Numero :
         {0, 1, 255, 256, 0x01020304, -1, -256, 2147483647, -2147483647 - 1}) {
        const std::string Bytes = Bytes_De_Ficha(7, 8, 9, 0xAB, Numero);
        const TFicha Ficha =
            Decodificar_Ficha(reinterpret_cast<const unsigned char*>(Bytes.data()));
        EXPECT_EQ(Ficha.Numero, Numero);
        EXPECT_EQ(Ficha.Codigo, (std::array<std::uint8_t, 3>{7, 8, 9}));
        EXPECT_EQ(Ficha.Reservado, 0xAB);
    }
    // Orden de los bytes: el menos significativo primero.
    const unsigned char Bytes[8] = {0, 0, 0, 0, 0x78, 0x56, 0x34, 0x12};
    // Numero occupies bytes 4 to 7. Handwritten bytes fix the order without relying on
    // Bytes_De_Ficha.
    EXPECT_EQ(Decodificar_Ficha(Bytes).Numero, 0x12345678);
}

} // namespace
