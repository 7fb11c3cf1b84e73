// Registros cuyo código no tiene entrada en Ubica.txt.
#include "Ficha.h"
#include "Verificador_Datos.h"
#include "verificar_Apoyo.h"

#include <algorithm>
#include <set>

namespace {

class Verificar_Codigos : public TPrueba_Carpeta {
protected:
    // Both files are needed here, because without the table there is no code result at all.
    // EXPECT_TRUE does not stop the test, so value_or gives the caller an empty result to compare
    // instead of reading an optional that holds nothing.
    TCodigos_Ausentes Verificar(const std::vector<TFicha_Prueba>& Fichas, std::string_view Tabla) {
        Escribir("Todo.dat", Bytes_Fichas(Fichas));
        Escribir("Ubica.txt", Tabla);
        const TInforme_Verificacion Informe = Verificar_Datos(Carpeta);
        EXPECT_TRUE(Informe.Fichas.Codigos_Ausentes.has_value());
        return Informe.Fichas.Codigos_Ausentes.value_or(TCodigos_Ausentes{});
    }
};

TEST_F(Verificar_Codigos, La_Clave_Es_El_Texto_Del_Codigo_Sin_Guiones) {
    const std::string Tabla = "010203/A/\n"
                              "10005255/Tres cifras/\n"
                              "1201200/Dos lecturas/\n"
                              "1212120/Tres lecturas/\n"
                              "01-02-05/Con guiones/\n"
                              "010206 /Con espacio/\n"
                              "0102030/Cero de más/\n";
    // Absent are 1-2-4 (twice), 1-2-5, 1-2-6 and 1-2-30: five records, four codes. Dashes or a
    // trailing space in the table make a different key, and 0102030 is not 010230. Without
    // separators several codes share a key: 120-12-0 and 12-1-200 both give 1201200. The reserved
    // byte takes no part, so 1-2-3 with 0x7F is still found.
    const std::vector<TFicha_Prueba> Fichas{
        {1, 2, 3, 1},      {1, 2, 4, 2, 0},     {100, 5, 255, 3},  {1, 2, 4, 4, 0xFF},
        {120, 12, 0, 5},   {12, 1, 200, 6},     {1, 2, 5, 7},      {1, 2, 6, 8},
        {1, 2, 30, 9},     {1, 2, 3, 10, 0x7F}, {121, 21, 20, 11}, {12, 121, 20, 12},
        {12, 12, 120, 13},
    };
    const TCodigos_Ausentes Ausentes = Verificar(Fichas, Tabla);
    EXPECT_EQ(Ausentes.Total_Fichas, 5);
    EXPECT_EQ(Ausentes.Total_Codigos, 4);
    const std::vector<std::string> Esperados{"01-02-04", "01-02-05", "01-02-06", "01-02-30"};
    EXPECT_EQ(Ausentes.Primeros_Codigos, Esperados);
}

TEST_F(Verificar_Codigos, Guarda_Solo_Los_Primeros_Codigos_Distintos) {
    std::vector<TFicha_Prueba> Fichas;
    // Each code goes in twice, so the record total is double the code total. The last example
    // expected below, 07-07-09, is the tenth code, which ties this test to a Maximo_Ejemplos of
    // 10.
    for (std::uint8_t Parte = 0; Parte < Maximo_Ejemplos + 5; ++Parte) {
        Fichas.push_back({7, 7, Parte, Parte});
        Fichas.push_back({7, 7, Parte, Parte});
    }
    const TCodigos_Ausentes Ausentes = Verificar(Fichas, "999999/Otro/\n");
    EXPECT_EQ(Ausentes.Total_Fichas, static_cast<std::int64_t>(Fichas.size()));
    EXPECT_EQ(Ausentes.Total_Codigos, static_cast<std::int64_t>(Maximo_Ejemplos) + 5);
    ASSERT_EQ(Ausentes.Primeros_Codigos.size(), Maximo_Ejemplos);
    EXPECT_EQ(Ausentes.Primeros_Codigos.front(), "07-07-00");
    EXPECT_EQ(Ausentes.Primeros_Codigos.back(), "07-07-09");
}

// The key as the table writes it: 1, 2, 30 becomes 01-02-30 and then 010230.
std::string Clave_De(const TFicha& Ficha) {
    std::string Clave = Codigo_Texto(Ficha);
    std::erase(Clave, '-');
    return Clave;
}

// Con bytes de una, dos y tres cifras, el resultado es el de buscar la clave de cada registro
// entre las claves de la tabla, una a una.
TEST_F(Verificar_Codigos, Coincide_Con_Buscar_Cada_Clave_En_La_Tabla) {
    const std::uint8_t Bytes[] = {0, 1, 9, 10, 12, 20, 99, 100, 101, 120, 199, 200, 255};
    std::vector<TFicha_Prueba> Fichas;
    std::set<std::string> Claves_Tabla;
    // No record can match these three lines: two digits are fewer than the six of the shortest
    // code, and the other two could only be split into parts above 255, such as 256-20-20.
    std::string Tabla = "12/Corta/\n123456789/Imposible/\n2562020/Byte de más/\n";
    for (const std::uint8_t Uno : Bytes) {
        for (const std::uint8_t Dos : Bytes) {
            for (const std::uint8_t Tres : Bytes) {
                Fichas.push_back({Uno, Dos, Tres, static_cast<std::int32_t>(Fichas.size())});
                // Picks about a fifth of the 2197 codes. A code that is not picked can still be in
                // the table through a shared key: 12-0-101 is picked (185) and 120-1-1 is not
                // (844), yet both read 1200101. That is why the expected result below asks the set
                // of keys and not this condition.
                if ((Uno * 7 + Dos * 3 + Tres) % 5 == 0) {
                    const std::string Clave = Clave_De({{Uno, Dos, Tres}, 0, 0});
                    Claves_Tabla.insert(Clave);
                    Tabla += Clave + "/Lugar/\n";
                }
            }
        }
    }
    TCodigos_Ausentes Esperado;
    std::set<std::string> Vistos;
    for (const TFicha_Prueba& Ficha : Fichas) {
        const TFicha Real{{Ficha.Parte1, Ficha.Parte2, Ficha.Parte3}, 0, 0};
        if (Claves_Tabla.contains(Clave_De(Real))) {
            continue;
        }
        ++Esperado.Total_Fichas;
        // The insertion has to come first: after the example list is full, Vistos must go on
        // counting distinct codes, and the opposite order would skip it.
        if (Vistos.insert(Codigo_Texto(Real)).second &&
            Esperado.Primeros_Codigos.size() < Maximo_Ejemplos) {
            Esperado.Primeros_Codigos.push_back(Codigo_Texto(Real));
        }
    }
    const TCodigos_Ausentes Ausentes = Verificar(Fichas, Tabla);
    EXPECT_EQ(Ausentes.Total_Fichas, Esperado.Total_Fichas);
    EXPECT_EQ(Ausentes.Total_Codigos, static_cast<std::int64_t>(Vistos.size()));
    EXPECT_EQ(Ausentes.Primeros_Codigos, Esperado.Primeros_Codigos);
}

} // namespace
