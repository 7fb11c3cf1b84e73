// Orden, números repetidos y registro incompleto de Todo.dat.
#include "Comprobacion_Fichas.h"
#include "Verificador_Datos.h"
#include "verificar_Apoyo.h"

#include <limits>
#include <optional>

namespace {

constexpr std::int32_t Minimo = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Maximo = std::numeric_limits<std::int32_t>::max();

class Verificar_Fichas : public TPrueba_Carpeta {
protected:
    TInforme_Fichas Verificar(std::string_view Bytes) {
        Escribir("Todo.dat", Bytes);
        return Verificar_Datos(Carpeta).Fichas;
    }
};

struct TCaso_Orden {
    const char* Nombre;
    std::vector<std::int32_t> Numeros;
    // Index counted from 0 of the first record lower than the one before it; empty when there is
    // none.
    std::optional<std::int64_t> Primer_Desorden;
    std::int64_t Total_Desordenes;
};

TEST_F(Verificar_Fichas, Orden_Y_Primer_Registro_Fuera_De_Orden) {
    // Each number is compared with its direct neighbour, not with the highest so far: in 5, 1, 2
    // only the 1 counts, although 2 is also below 5. In 1, 3, 2, 4, 0, 9 the drops are at indexes
    // 2 and 4. The ascending case would fail if numbers were read as unsigned, with Minimo above
    // Maximo, or with their bytes reversed, with 7 above 256.
    const TCaso_Orden Casos[] = {
        {"vacio", {}, std::nullopt, 0},
        {"uno_solo", {7}, std::nullopt, 0},
        {"ascendente_con_signo", {Minimo, -5, 0, 7, 256, 65536, Maximo}, std::nullopt, 0},
        {"iguales_permitidos", {3, 3, 3}, std::nullopt, 0},
        {"el_segundo_baja", {5, 1, 2}, 1, 1},
        {"negativo_tras_positivo", {1, -1}, 1, 1},
        {"varias_bajadas", {1, 3, 2, 4, 0, 9}, 2, 2},
        {"bajada_entre_iguales", {4, 4, 2, 2}, 2, 1},
    };
    for (const TCaso_Orden& Caso : Casos) {
        SCOPED_TRACE(Caso.Nombre);
        const TInforme_Fichas Informe = Verificar(Bytes_Numeros(Caso.Numeros));
        EXPECT_EQ(Informe.Total_Fichas, static_cast<std::int64_t>(Caso.Numeros.size()));
        EXPECT_EQ(Informe.Ordenado(), !Caso.Primer_Desorden);
        EXPECT_EQ(Informe.Primer_Desorden, Caso.Primer_Desorden);
        EXPECT_EQ(Informe.Total_Desordenes, Caso.Total_Desordenes);
    }
}

TEST_F(Verificar_Fichas, Repetidos_Cuentan_Cada_Registro_Que_Repite_El_Anterior) {
    // Indexes 1, 2, 5 and 7 equal the record just before them. The 1 at index 6 was seen earlier
    // but follows a 3, so it is a drop and not a repeat.
    const TInforme_Fichas Informe = Verificar(Bytes_Numeros({1, 1, 1, 2, 3, 3, 1, 1}));
    EXPECT_EQ(Informe.Total_Repetidos, 4);
    const std::vector<TNumero_Repetido> Esperados{{1, 1}, {2, 1}, {5, 3}, {7, 1}};
    EXPECT_EQ(Informe.Primeros_Repetidos, Esperados);
    EXPECT_EQ(Informe.Primer_Desorden, 6);
}

TEST_F(Verificar_Fichas, Repetidos_Guardan_Solo_Los_Primeros_Ejemplos) {
    // The first record has nothing before it, so N + 6 equal numbers give N + 5 repeats, and the N
    // examples kept are indexes 1 to N.
    const std::vector<std::int32_t> Iguales(Maximo_Ejemplos + 6, 42);
    const TInforme_Fichas Informe = Verificar(Bytes_Numeros(Iguales));
    EXPECT_EQ(Informe.Total_Repetidos, static_cast<std::int64_t>(Iguales.size()) - 1);
    ASSERT_EQ(Informe.Primeros_Repetidos.size(), Maximo_Ejemplos);
    EXPECT_EQ(Informe.Primeros_Repetidos.front().Indice, 1);
    EXPECT_EQ(Informe.Primeros_Repetidos.back().Indice, static_cast<std::int64_t>(Maximo_Ejemplos));
}

struct TCaso_Sobrantes {
    const char* Nombre;
    std::string Bytes;
    std::int64_t Total_Fichas;
    std::int64_t Bytes_Sobrantes;
};

TEST_F(Verificar_Fichas, Bytes_De_Un_Registro_Incompleto_No_Se_Leen) {
    // Los bytes sobrantes, leídos como registro, darían un número menor que el anterior.
    const TCaso_Sobrantes Casos[] = {
        {"solo_tres_bytes", "\x01\x02\x03", 0, 3},
        {"dos_y_tres", Bytes_Numeros({10, 20}) + "\x01\x02\x03", 2, 3},
        {"dos_y_siete", Bytes_Numeros({10, 20}) + Bytes_Numeros({0}).substr(0, 7), 2, 7},
        {"completos", Bytes_Numeros({10, 20}), 2, 0},
    };
    for (const TCaso_Sobrantes& Caso : Casos) {
        SCOPED_TRACE(Caso.Nombre);
        const TInforme_Fichas Informe = Verificar(Caso.Bytes);
        EXPECT_EQ(Informe.Total_Fichas, Caso.Total_Fichas);
        EXPECT_EQ(Informe.Bytes_Sobrantes, Caso.Bytes_Sobrantes);
        EXPECT_TRUE(Informe.Ordenado());
    }
}

// El número anterior y la cuenta siguen de un bloque de lectura al siguiente.
TEST_F(Verificar_Fichas, La_Comprobacion_Sigue_Entre_Bloques) {
    // Records of eight bytes that fit in one reading block, so the numbers 0 to Por_Bloque - 1
    // fill the first block exactly.
    const auto Por_Bloque = static_cast<std::int32_t>(Bytes_Bloque / 8);
    std::vector<std::int32_t> Numeros;
    for (std::int32_t Indice = 0; Indice < Por_Bloque; ++Indice) {
        Numeros.push_back(Indice);
    }
    Numeros.push_back(Por_Bloque - 1); // repite el último del primer bloque
    Numeros.push_back(0);              // y el siguiente baja
    // The repeat is the first record of the second block: it is found only if the last number of
    // the first block is remembered. Its index, Por_Bloque, also shows that the count did not
    // start again.
    const TInforme_Fichas Informe = Verificar(Bytes_Numeros(Numeros) + "\x05\x05\x05\x05\x05");
    EXPECT_EQ(Informe.Total_Fichas, Por_Bloque + 2);
    // Stops the test when there is no repeat, since the next line reads element 0.
    ASSERT_EQ(Informe.Total_Repetidos, 1);
    EXPECT_EQ(Informe.Primeros_Repetidos[0].Indice, Por_Bloque);
    EXPECT_EQ(Informe.Primer_Desorden, Por_Bloque + 1);
    EXPECT_EQ(Informe.Total_Desordenes, 1);
    EXPECT_EQ(Informe.Bytes_Sobrantes, 5);

    // Drops the two extra records so that the file ends exactly at the edge of a block, where
    // nothing may be left over.
    Numeros.resize(static_cast<std::size_t>(Por_Bloque));
    const TInforme_Fichas Un_Bloque_Justo = Verificar(Bytes_Numeros(Numeros));
    EXPECT_EQ(Un_Bloque_Justo.Total_Fichas, Por_Bloque);
    EXPECT_EQ(Un_Bloque_Justo.Bytes_Sobrantes, 0);
    EXPECT_TRUE(Un_Bloque_Justo.Ordenado());
}

} // namespace
