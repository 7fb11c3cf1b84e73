/*
 * Exercises the navigation at its extremes: data files with fewer records than a page, place names
 * of millions of characters, and the largest record count a 32-bit position can hold. The tests
 * drive a real TNavegacion through the fake window, which supplies the step and search text and
 * keeps what was drawn. Data files are written before Arrancar opens them. Where reads are
 * counted, the TLecturas_Registradas is created after that, so the opening reads stay out of the
 * count.
 */
#include "Lecturas_Registradas.h"
#include "Prueba_Navegacion.h"

#include <limits>

namespace {

constexpr std::int32_t Maximo = std::numeric_limits<std::int32_t>::max();

class TPrueba_Pocas_Fichas : public TPrueba_Navegacion,
                             public ::testing::WithParamInterface<int> {};

// Con menos de una página todo queda en la ficha 0 y se ven las fichas que hay.
TEST_P(TPrueba_Pocas_Fichas, Muestra_Las_Que_Hay_Tras_Cualquier_Orden) {
    const int Total = GetParam();
    Escribir_Fichas(Fichas_Decenas(Total, 1));
    // Position 0 shows nothing after the slash, and a total of zero is blank as well: 5 records
    // give "5 / ", none give " / ".
    const std::string Contador = (Total == 0 ? "" : std::to_string(Total)) + " / ";
    const auto Comprobar = [&] {
        EXPECT_EQ(Navegacion.Posicion_Actual(), 0);
        EXPECT_EQ(Cedulas(), Cedulas_Esperadas(0, Total, 1));
        EXPECT_EQ(Ventana.Contador, Contador);
    };

    ASSERT_NO_THROW(Arrancar());
    EXPECT_TRUE(Ventana.Enfocada);
    Comprobar();

    const auto Buscar = [this](const char* Texto) {
        return [this, Texto] {
            Ventana.Busqueda = Texto;
            Navegacion.Buscar();
        };
    };
    // The orders run in sequence on the same navigation, so each starts from what the previous one
    // left. With 5 records, numbered 1 to 41, the searches ask below the first, for three that
    // exist and beyond the last.
    const std::vector<std::pair<const char*, std::function<void()>>> Ordenes{
        {"Ir_Primera", [this] { Navegacion.Ir_Primera(); }},
        {"Retroceder_Pagina", [this] { Navegacion.Retroceder_Pagina(); }},
        {"Retroceder_Ficha", [this] { Navegacion.Retroceder_Ficha(); }},
        {"Avanzar_Ficha", [this] { Navegacion.Avanzar_Ficha(); }},
        {"Avanzar_Pagina", [this] { Navegacion.Avanzar_Pagina(); }},
        {"Ir_Ultima", [this] { Navegacion.Ir_Ultima(); }},
        {"Buscar 0", Buscar("0")},
        {"Buscar 1", Buscar("1")},
        {"Buscar 11", Buscar("11")},
        {"Buscar 21", Buscar("21")},
        {"Buscar 99999", Buscar("99999")}};
    for (const auto& [Nombre, Orden] : Ordenes) {
        SCOPED_TRACE(Nombre);
        EXPECT_NO_THROW(Orden());
        Comprobar();
    }
}

INSTANTIATE_TEST_SUITE_P(Fichas, TPrueba_Pocas_Fichas, ::testing::Values(0, 1, 2, 5));

// std::string(n, c) repeats a single byte, whereas é and € take two and three bytes in UTF-8.
std::string Repetido(std::string_view Texto, std::size_t Veces) {
    std::string Todo;
    for (std::size_t Vez = 0; Vez < Veces; ++Vez) {
        Todo += Texto;
    }
    return Todo;
}

// Un nombre de millones de caracteres se ve cortado a sus primeros 1.024, cada uno entero en
// UTF-8 aunque ocupe varios bytes; uno de 1.024 se ve entero.
TEST_F(TPrueba_Navegacion, Nombres_Enormes_Se_Ven_Cortados) {
    Escribir_Fichas({Ficha_Con(10)});
    // Byte E9 becomes é and byte 80 becomes €, as in Windows-1252. Lengths 1,024 and 1,025 sit on
    // either side of the cut, and 010203 matches the record's default code 1, 2, 3.
    Escribir_Archivo("Ubica.txt", "010203/" + std::string(3'000'000, '\xE9') + "/" +
                                      std::string(1024, 'd') + "/" + std::string(1025, '\x80') +
                                      "/\n");
    Arrancar();
    EXPECT_EQ(Textos_Fila(1),
              (std::vector<std::string>{"10", "01-02-03", Repetido("é", 1024),
                                        std::string(1024, 'd'), Repetido("€", 1024)}));
}

// 2.147.483.647 fichas de ceros en un archivo disperso: el mayor Todo.dat que cabe.
class TPrueba_Archivo_Maximo : public TPrueba_Navegacion {
protected:
    void SetUp() override {
        Escribir_Archivo("Todo.dat", "");
        // Growing the empty file yields zeros without writing them. The widening to uintmax_t
        // comes before the product, as 2,147,483,647 × 8 = 17,179,869,176 bytes does not fit in 32
        // bits.
        std::filesystem::resize_file(Ruta("Todo.dat"), std::uintmax_t{Maximo} * Bytes_Ficha);
        Arrancar();
    }
};

TEST_F(TPrueba_Archivo_Maximo, Se_Abre_Y_Se_Recorre_Hasta_La_Ultima_Pagina) {
    EXPECT_EQ(Navegacion.Total(), Maximo);
    EXPECT_EQ(Ventana.Contador, "2.147.483.647 / 1");
    EXPECT_EQ(Textos_Fila(1), (std::vector<std::string>{"", "00-00-00", "", "", ""}));

    Navegacion.Ir_Ultima();
    EXPECT_EQ(Navegacion.Posicion_Actual(), Maximo - Filas_Pagina);
    EXPECT_EQ(Ventana.Contador, "2.147.483.647 / 2.147.483.627");

    Ventana.Paso = Maximo;
    // From 2,147,483,627 a step of 2,147,483,647 would exceed 32 bits, so the position must stay
    // on the last page. Going back gives −20, which is below 0 and lands on 1.
    Navegacion.Avanzar_Pagina();
    Navegacion.Avanzar_Ficha();
    EXPECT_EQ(Navegacion.Posicion_Actual(), Maximo - Filas_Pagina);
    Navegacion.Retroceder_Pagina();
    EXPECT_EQ(Navegacion.Posicion_Actual(), 1);
}

// Todo es menor que 5: Bajo sube hasta Maximo − 1 en 31 sondeos y la página es la última.
TEST_F(TPrueba_Archivo_Maximo, La_Busqueda_Sondea_Sin_Desbordar) {
    {
        TVentana_Falsa Ventana_Sin_Tramo;
        TNavegacion Sin_Tramo{Ventana_Sin_Tramo, ".", 0};
        Sin_Tramo.Arrancar(Carpeta.Ruta());
        Ventana_Sin_Tramo.Busqueda = "5";
        const TLecturas_Registradas Registro;
        Sin_Tramo.Buscar();
        ASSERT_EQ(Registro.Inicios().size(), 32u);
        EXPECT_EQ(Registro.Inicios()[0], 1073741824);
        EXPECT_EQ(Registro.Inicios()[30], Maximo - 1);
        EXPECT_EQ(Registro.Inicios()[31], Maximo - Filas_Pagina);
        EXPECT_EQ(Sin_Tramo.Posicion_Actual(), Maximo - Filas_Pagina);
    }
    // Con el tramo de 2.048 fichas, 20 sondeos sueltos hasta que entre las cotas quedan 2.047;
    // esas se leen de una vez, y la página sale de ellas.
    Ventana.Busqueda = "5";
    {
        const auto Fichas_Antes = Navegacion.Fichas().Fichas_Leidas();
        const TLecturas_Registradas Registro;
        Navegacion.Buscar();
        ASSERT_EQ(Registro.Lecturas().size(), 21u);
        EXPECT_EQ(Registro.Lecturas()[0], (TLectura{1073741824, 20}));
        // The distance from the probe to Maximo halves each time and is 2,048 after the 20th,
        // which leaves 2,047 records in between for the block read.
        EXPECT_EQ(Registro.Lecturas()[19], (TLectura{Maximo - 2048, 20}));
        EXPECT_EQ(Registro.Lecturas()[20], (TLectura{Maximo - 2047, 2047}));
        // The counter takes records examined, not records fetched: 20 loose probes plus 11
        // halvings inside the block (2,048 = 2^11) make 31, and the page adds its 20.
        EXPECT_EQ(Navegacion.Fichas().Fichas_Leidas() - Fichas_Antes, 31 + Filas_Pagina);
    }
    EXPECT_EQ(Navegacion.Posicion_Actual(), Maximo - Filas_Pagina);
    EXPECT_EQ(Textos_Fila(20), (std::vector<std::string>{"", "00-00-00", "", "", ""}));

    // Every record holds number 0, so the first probe already matches and the page starts there,
    // with no search for the first duplicate.
    Ventana.Busqueda = "0";
    Navegacion.Buscar();
    EXPECT_EQ(Navegacion.Posicion_Actual(), 1073741824);
    EXPECT_EQ(Ventana.Contador, "2.147.483.647 / 1.073.741.824");
}

} // namespace
