#include "Apoyo_Geografia.h"
#include "Referencia_Ubica.h"
#include "Texto.h"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Solo se guardan, y solo se hallan, las claves que puede dar Codigo_Texto: de las demás entradas
// no queda nada, aunque cuentan como líneas.
TEST_F(Prueba_Geografia, Busqueda_Por_Codigo_Texto) {
    const std::string Nombres_Largos = std::string(254, 'e') + "/" + std::string(255, 'd');
    Cargar("010203/Primero/D1/M1/\n"
           "040506/Otro/D2/M2/\n"
           "010203/Ultimo/D3/M3/\n"
           "100507/Corto/D4/M4/\n"
           "1000507/Largo/D5/M5/\n"
           "070809/Estado/\n"
           "Ab0102/Letras/D6/M6/\n"
           "0/Cero/D7/M7/\n"
           "123456789012345/Quince/D9/M9/\n"
           "/Sin clave/D11/M11/\n"
           "0990507/Tres cifras bajo 100/D12/M12/\n"
           "11\r1213/Con retorno/D14/M14/\r\n"
           "12:45/Dos puntos/D16/M16/\n"
           "255255255/Nueve/D17/M17/\n"
           "131415 sin barra\n" +
           ("080910/" + Nombres_Largos + "/M15/\n"));
    EXPECT_EQ(Lista.Entradas(), 16u);
    // Of the 16 lines, seven have a key that no code can give, among them the one without "/",
    // whose key is empty. The repeated 010203 counts once, which leaves eight.
    EXPECT_EQ(Lista.Guardadas(), 8u);
    struct TCaso {
        const char* Codigo;
        TCampos Nombres;
    };
    // Hyphens do not count in a search, so "01-0-2-03" finds 010203. "099-05-07" finds nothing
    // although its digits are in the table, since a code writes 99 with two digits.
    const TCaso Casos[] = {
        {"01-02-03", {"", "Ultimo", "D3", "M3"}},
        {"04-05-06", {"", "Otro", "D2", "M2"}},
        {"10-05-07", {"", "Corto", "D4", "M4"}},
        {"100-05-07", {"", "Largo", "D5", "M5"}},
        {"07-08-09", {"", "Estado", "", ""}},
        {"010203", {"", "Ultimo", "D3", "M3"}},
        {"01-0-2-03", {"", "Ultimo", "D3", "M3"}},
        {"255-255-255", {"", "Nueve", "D17", "M17"}},
        {"11-12-13", {"", "Con retorno", "D14", "M14"}},
        {"08-09-10", {"", std::string(254, 'e'), std::string(255, 'd'), "M15"}},
        {"01-02-04", {}},
        {"01-02-0", {}},
        {"Ab-01-02", {}},
        {"0", {}},
        {"--", {}},
        {"12:45", {}},
        {"099-05-07", {}},
        {"123-456-789-012-345", {}},
        {"13-14-15", {}},
    };
    std::vector<std::string_view> Codigos;
    for (const TCaso& Caso : Casos) {
        SCOPED_TRACE(Caso.Codigo);
        EXPECT_EQ(Nombres_De(Lista.Buscar(Caso.Codigo)), Caso.Nombres);
        Codigos.push_back(Caso.Codigo);
    }
    // Filled beforehand so that a search that finds nothing has to write empty names over them;
    // leftover text would show.
    std::vector<TUbicacion> Ubicaciones(Codigos.size(), TUbicacion{"x", "y", "z"});
    Lista.Buscar_Varias(Codigos, Ubicaciones);
    for (std::size_t Caso = 0; Caso < Codigos.size(); ++Caso) {
        EXPECT_EQ(Nombres_De(Ubicaciones[Caso]), Casos[Caso].Nombres) << Codigos[Caso];
    }
    // Three places cannot hold the results of all the codes, and that must be refused with an
    // exception.
    EXPECT_THROW(Lista.Buscar_Varias(Codigos, std::span(Ubicaciones).first(3)),
                 std::invalid_argument);
}

// Buscar por las fichas da lo mismo que buscar por el texto de su código, con cada valor de cada
// byte del código (de una y de tres cifras), claves repetidas y códigos que no están.
TEST_F(Prueba_Geografia, Busqueda_Por_Fichas_Igual_Que_Por_Texto) {
    std::vector<TFicha> Fichas;
    std::string Tabla;
    for (int Byte = 0; Byte < 256; ++Byte) {
        TFicha Ficha;
        // The cast keeps the product modulo 256: 40 * 7 = 280 becomes 24. As 7 is odd, the second
        // byte also takes each of the 256 values once.
        Ficha.Codigo = {static_cast<std::uint8_t>(Byte), static_cast<std::uint8_t>(Byte * 7),
                        static_cast<std::uint8_t>(255 - Byte)};
        Fichas.push_back(Ficha);
        // Multiples of 3 stay out of the table, so there are also records whose search finds
        // nothing.
        if (Byte % 3 != 0) {
            std::string Clave = Codigo_Texto(Ficha);
            std::erase(Clave, '-');
            Tabla += Clave + "/E" + std::to_string(Byte) + "/D/M/\r\n";
            // A second line with the same key, which must hide the first.
            if (Byte % 5 == 0) {
                Tabla += Clave + "/Ultima" + std::to_string(Byte) + "/D/M/\n";
            }
        }
    }
    Lista.Interpretar(Tabla);
    std::vector<TUbicacion> Ubicaciones(Fichas.size());
    Lista.Buscar_Varias(Fichas, Ubicaciones);
    int Halladas = 0;
    for (std::size_t Cual = 0; Cual < Fichas.size(); ++Cual) {
        const TCampos Esperados = Nombres_De(Lista.Buscar(Codigo_Texto(Fichas[Cual])));
        EXPECT_EQ(Nombres_De(Ubicaciones[Cual]), Esperados) << Codigo_Texto(Fichas[Cual]);
        Halladas += !Esperados[1].empty();
    }
    // Both searches could agree by finding nothing, so the hits are counted too: 256 values less
    // the 86 multiples of 3 are 170.
    EXPECT_EQ(Halladas, 170);
    // 10 is a multiple of 5 but not of 3, so it has two lines and the second one wins.
    EXPECT_EQ(Nombres_De(Ubicaciones[10]), (TCampos{"", "Ultima10", "D", "M"}));
    EXPECT_THROW(Lista.Buscar_Varias(Fichas, std::span(Ubicaciones).first(3)),
                 std::invalid_argument);
}

// Muchas líneas con unas pocas claves y nombres largos: lo que tapan las últimas no se queda.
TEST_F(Prueba_Geografia, Lo_Tapado_No_Se_Guarda) {
    std::string Tabla;
    for (int Linea = 0; Linea < 3000; ++Linea) {
        Tabla += std::to_string(100000 + Linea % 3) + "/" + std::string(4000, 'a' + Linea % 26) +
                 std::to_string(Linea) + "/D/M/\n";
    }
    for (const std::size_t Bloque : {std::size_t{1000}, TDivision_Lineas::Bytes_Bloque_Normal}) {
        SCOPED_TRACE(Bloque);
        TLista_Geografia Tabla_Grande(Bloque);
        Tabla_Grande.Interpretar(Tabla);
        EXPECT_EQ(Tabla_Grande.Entradas(), 3000u);
        EXPECT_EQ(Guardadas_De(Tabla_Grande), Guardadas_Referencia(Entradas_Referencia(Tabla)));
        EXPECT_TRUE(Tabla_Grande.Buscar("10-00-01").Estado ==
                    std::string(Maximo_Caracteres_Nombre, 'a' + 2998 % 26));
        EXPECT_LT(Tabla_Grande.Memoria(), std::size_t{64} << 10);
    }
}

TEST_F(Prueba_Geografia, Sin_Tabla_Las_Busquedas_Dan_Vacio) {
    EXPECT_FALSE(Lista.Cargada());
    EXPECT_EQ(Nombres_De(Lista.Buscar("01-02-03")), TCampos{});
    EXPECT_EQ(Nombres_De(Lista.Buscar("")), TCampos{});
    const std::string_view Codigos[] = {"01-02-03", ""};
    // Starts with other text, so the empty results below must have been written by the search.
    TUbicacion Ubicaciones[2] = {{"x", "y", "z"}, {"x", "y", "z"}};
    Lista.Buscar_Varias(Codigos, Ubicaciones);
    EXPECT_EQ(Nombres_De(Ubicaciones[0]), TCampos{});
    EXPECT_EQ(Nombres_De(Ubicaciones[1]), TCampos{});
    const TFicha Fichas[1];
    Ubicaciones[0] = {"x", "y", "z"};
    // One record with two places for results: more room than needed is accepted.
    Lista.Buscar_Varias(Fichas, Ubicaciones);
    EXPECT_EQ(Nombres_De(Ubicaciones[0]), TCampos{});
    // Releasing a list that has no table is allowed and leaves it as it was.
    Lista.Liberar();
    EXPECT_FALSE(Lista.Cargada());
}

TEST_F(Prueba_Geografia, Liberar_Suelta_La_Tabla) {
    std::string Tabla;
    for (int Linea = 0; Linea < 2000; ++Linea) {
        Tabla += std::to_string(100000 + Linea) + "/Estado/Distrito/Municipio/\n";
    }
    Cargar(Tabla);
    const std::size_t Memoria_Cargada = Lista.Memoria();
    // Memoria must count the stored text. Each line has 34 bytes and up to two of them need not be
    // kept, so at least 64000 of the 68000 bytes are expected.
    EXPECT_GE(Memoria_Cargada, Tabla.size() - 2000 * 2);
    EXPECT_EQ(Nombres_De(Lista.Buscar("10-07-99")),
              (TCampos{"", "Estado", "Distrito", "Municipio"}));

    Lista.Liberar();
    EXPECT_FALSE(Lista.Cargada());
    EXPECT_EQ(Lista.Entradas(), 0u);
    EXPECT_EQ(Lista.Guardadas(), 0u);
    // Less than one percent may remain, so the storage itself has to go, not just the entry count.
    EXPECT_LT(Lista.Memoria(), Memoria_Cargada / 100);
    EXPECT_EQ(Nombres_De(Lista.Buscar("10-07-99")), TCampos{});
}

// Cargar starts over, unlike Interpretar, which adds its lines to those already there.
TEST_F(Prueba_Geografia, Cargar_Sustituye_La_Tabla_Anterior) {
    Cargar("010203/Viejo/D/M/\n");
    Cargar("040506/Nuevo/D/M/\n");
    EXPECT_EQ(Guardadas_De(Lista), (std::vector<TCampos>{{"040506", "Nuevo", "D", "M"}}));
    EXPECT_EQ(Nombres_De(Lista.Buscar("01-02-03")), TCampos{});
}

// Muchas claves, muchas repetidas y algunas que no se guardan; el índice crece entre una parte y
// otra de la tabla, y cada código da lo mismo que recorrer las entradas buscando la última.
TEST_F(Prueba_Geografia, Indice_Equivale_Al_Recorrido) {
    // Claves is the number of random keys, and the other two are the lines of each part given to
    // Interpretar.
    struct TForma {
        int Claves;
        int Lineas_Primera_Parte;
        int Lineas_Segunda_Parte;
    };
    // From one key repeated over and over to more keys than lines, and with a second part much
    // larger or smaller than the first.
    const TForma Formas[] = {{1, 10, 10}, {8, 30, 500}, {60, 200, 2000}, {3000, 2000, 500}};
    for (const TForma& Forma : Formas) {
        for (const unsigned Semilla : {1u, 2u}) {
            SCOPED_TRACE(std::to_string(Forma.Claves) + " claves, semilla " +
                         std::to_string(Semilla));
            std::mt19937 Azar(Semilla);
            const auto Numero = [&](int Hasta) {
                return std::uniform_int_distribution<int>(0, Hasta - 1)(Azar);
            };
            // "1"+"23"+"4" y "12"+"3"+"4" dan la misma clave, como en el archivo. Algunas no
            // salen de ningún código: con letras, o de más o menos cifras.
            std::vector<std::string> Claves{"", "1a2", "12345", "1234567890", "0990099"};
            for (int Clave = 0; Clave < Forma.Claves; ++Clave) {
                // Joined without leading zeros: 7, 5 and 12 give "7512", too short for a code,
                // while 200, 100 and 30 give "20010030", which is valid.
                Claves.push_back(std::to_string(Numero(256)) + std::to_string(Numero(256)) +
                                 std::to_string(Numero(256)));
            }
            const auto Parte_De_Tabla = [&](int Lineas) {
                std::string Texto;
                for (int Linea = 0; Linea < Lineas; ++Linea) {
                    Texto +=
                        Claves[static_cast<std::size_t>(Numero(static_cast<int>(Claves.size())))];
                    // Each field is opened by "/" and the last one is not closed, so
                    // "20010030/n1/n2" has state n1 and an empty district. With zero fields not
                    // even the key is closed, and the line has an empty one.
                    for (int Campo = 0, Campos = Numero(5); Campo < Campos; ++Campo) {
                        Texto += "/n" + std::to_string(Numero(1000));
                    }
                    Texto += Numero(2) ? "\r\n" : "\n";
                }
                return Texto;
            };
            TLista_Geografia Tabla;
            const std::string Primera = Parte_De_Tabla(Forma.Lineas_Primera_Parte);
            const std::string Segunda = Parte_De_Tabla(Forma.Lineas_Segunda_Parte);
            // The second call adds to the first, so the counts add up and later lines hide those
            // of the first part. Both parts end in LF, which makes them equal to the joined text
            // given to the reference.
            Tabla.Interpretar(Primera);
            Tabla.Interpretar(Segunda);
            ASSERT_TRUE(Tabla.Cargada());
            EXPECT_EQ(Tabla.Entradas(), static_cast<std::uint64_t>(Forma.Lineas_Primera_Parte +
                                                                   Forma.Lineas_Segunda_Parte));

            // Holds the last line of each key, valid or not; validity is checked when the expected
            // result is chosen. The code is left empty to match Nombres_De.
            std::map<std::string, TCampos> Ultimas;
            for (const TCampos& Entrada : Entradas_Referencia(Primera + Segunda)) {
                Ultimas[Entrada[0]] = {"", Entrada[1], Entrada[2], Entrada[3]};
            }
            // A key that is not in the table and that no code can give, since 999 does not fit in
            // a byte.
            Claves.push_back("999999999");
            std::vector<std::string> Codigos;
            std::vector<TCampos> Esperados;
            for (const std::string& Clave : Claves) {
                const auto Ultima = Ultimas.find(Clave);
                Esperados.push_back(Ultima == Ultimas.end() || !Es_Clave_De_Codigo(Clave)
                                        ? TCampos{}
                                        : Ultima->second);
                // El mismo código con guiones repartidos al azar.
                std::string Codigo;
                // About one character in three is followed by a hyphen, even the last; the search
                // must give the same result as without them.
                for (const char Cifra : Clave) {
                    Codigo += Cifra;
                    if (Numero(3) == 0) {
                        Codigo += '-';
                    }
                }
                ASSERT_EQ(Nombres_De(Tabla.Buscar(Codigo)), Esperados.back()) << Codigo;
                // The views are taken after this loop because a growing vector can move its
                // strings and leave earlier views dangling.
                Codigos.push_back(Codigo);
            }
            // Todos de una vez (más que una tanda), y también en otro orden.
            std::vector<std::string_view> Vistas(Codigos.begin(), Codigos.end());
            std::vector<TUbicacion> Ubicaciones(Vistas.size());
            // The results are reused in the second round, so any place not written again would
            // keep the name of another code.
            for (int Orden = 0; Orden < 2; ++Orden) {
                Tabla.Buscar_Varias(Vistas, Ubicaciones);
                for (std::size_t Cual = 0; Cual < Vistas.size(); ++Cual) {
                    ASSERT_EQ(Nombres_De(Ubicaciones[Cual]), Esperados[Cual]) << Vistas[Cual];
                }
                // Codes and expected names are reversed together, so each pair still shares an
                // index.
                std::reverse(Vistas.begin(), Vistas.end());
                std::reverse(Esperados.begin(), Esperados.end());
            }
        }
    }
}

} // namespace

// Cuando dos claves chocan (el índice empieza a buscarlas en el mismo hueco y con la misma
// etiqueta), la segunda va a otro hueco: las dos se hallan, en cualquier orden, y una tercera que
// no está no halla nada. Para que choquen, la dispersión da lo mismo a dos valores del byte bajo
// de la clave: 000005 y 000009 difieren solo en él.
TEST_F(Prueba_Geografia, Claves_Que_Chocan_En_El_Indice) {
    TDispersion_Claves::TTablas Tablas = TDispersion_Claves(1).Tablas_Usadas();
    Tablas[0][9] = Tablas[0][5];
    const TDispersion_Claves Con_Choques(Tablas);
    const std::string Uno = "000005";
    const std::string Otro = "000009";
    for (const auto& [Primero, Segundo] : {std::pair(Uno, Otro), std::pair(Otro, Uno)}) {
        SCOPED_TRACE(Primero + " antes que " + Segundo);
        TLista_Geografia Tabla(TDivision_Lineas::Bytes_Bloque_Normal,
                               TLista_Geografia::Maximo_Texto_Normal, Con_Choques);
        Tabla.Interpretar(Primero + "/Estado A/D/M/\n" + Segundo + "/Estado B/D/M/\n");
        ASSERT_EQ(Tabla.Lugar_En_Indice(Primero), Tabla.Lugar_En_Indice(Segundo));
        ASSERT_NE(Tabla.Lugar_En_Indice(Primero), Tabla.Lugar_En_Indice("000006"));
        EXPECT_EQ(Tabla.Buscar(Primero).Estado, "Estado A");
        EXPECT_EQ(Tabla.Buscar(Segundo).Estado, "Estado B");
        EXPECT_GT(Tabla.Desplazamiento_Medio(), 0.0);
        const std::string_view Codigos[] = {Segundo, Primero, "100-00-00"};
        TUbicacion Ubicaciones[3];
        Tabla.Buscar_Varias(Codigos, Ubicaciones);
        EXPECT_EQ(Ubicaciones[0].Estado, "Estado B");
        EXPECT_EQ(Ubicaciones[1].Estado, "Estado A");
        EXPECT_EQ(Nombres_De(Ubicaciones[2]), TCampos{});
    }
}

// Con un límite pequeño para los textos, lo que tapan las líneas repetidas se quita antes de
// llegar a él: la tabla se carga aunque sus líneas juntas pasen del límite. Una que de verdad no
// cabe da EFBIG y queda vacía.
TEST_F(Prueba_Geografia, Cerca_Del_Limite_Se_Compacta) {
    constexpr std::size_t Limite = 4096;
    constexpr std::size_t Bloque = 256;
    std::string Repetidas;
    std::string Distintas;
    for (int Linea = 0; Linea < 300; ++Linea) {
        Repetidas += std::to_string(100000 + Linea % 3) + "/Estado " + std::to_string(Linea) +
                     "/Distrito/Municipio/\r\n";
        Distintas += std::to_string(100000 + Linea) + "/Estado/Distrito/Municipio/\n";
    }
    ASSERT_GT(Repetidas.size(), 2 * Limite);
    for (const std::size_t Bloque_Prueba : {Bloque, std::size_t{7}}) {
        SCOPED_TRACE(Bloque_Prueba);
        TLista_Geografia Tabla(Bloque_Prueba, Limite);
        Tabla.Interpretar(Repetidas);
        EXPECT_EQ(Tabla.Entradas(), 300u);
        EXPECT_EQ(Guardadas_De(Tabla), Guardadas_Referencia(Entradas_Referencia(Repetidas)));
        EXPECT_EQ(Tabla.Buscar("10-00-02").Estado, "Estado 299");

        TLista_Geografia Llena(Bloque_Prueba, Limite);
        EXPECT_EQ(Error_De([&] { Llena.Interpretar(Distintas); }),
                  std::to_string(EFBIG) + " File too large: more than " + std::to_string(Limite) +
                      " bytes");
        EXPECT_EQ(Llena.Guardadas(), 0u);
        EXPECT_EQ(Nombres_De(Llena.Buscar("10-00-01")), TCampos{});
    }
}
