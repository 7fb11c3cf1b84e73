#include "Paginas_Grandes.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr std::size_t Mebi = std::size_t{1} << 20;

TEST(Prueba_Paginas_Grandes, Solo_Las_Reservas_Grandes_Se_Redondean) {
    EXPECT_EQ(Paginas_Grandes::Bytes_Reservados(0), 0u);
    EXPECT_EQ(Paginas_Grandes::Bytes_Reservados(2 * Mebi - 1), 2 * Mebi - 1);
    EXPECT_EQ(Paginas_Grandes::Bytes_Reservados(2 * Mebi), 2 * Mebi);
    EXPECT_EQ(Paginas_Grandes::Bytes_Reservados(2 * Mebi + 1), 4 * Mebi);
    EXPECT_EQ(Paginas_Grandes::Bytes_Reservados(5 * Mebi), 6 * Mebi);
}

// Un vector que crece de pequeño a grande pasa de una clase de reserva a la otra, y cada bloque
// vuelve por donde vino (los saneadores de memoria lo comprueban); lo escrito no se pierde.
TEST(Prueba_Paginas_Grandes, Un_Vector_Crece_Y_Se_Libera) {
    struct alignas(32) TDato {
        std::uint64_t Valor;
    };
    std::vector<TDato, TReservador_Paginas_Grandes<TDato>> Datos;
    for (std::uint64_t Indice = 0; Indice < 3 * Mebi / sizeof(TDato); ++Indice) {
        Datos.push_back({Indice * 7});
    }
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Datos.data()) % Paginas_Grandes::Tamano_Pagina, 0u);
    for (std::size_t Indice = 0; Indice < Datos.size(); Indice += 4099) {
        ASSERT_EQ(Datos[Indice].Valor, Indice * 7);
    }
    std::vector<TDato, TReservador_Paginas_Grandes<TDato>> Pequeno(3);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Pequeno.data()) % alignof(TDato), 0u);
}

} // namespace
