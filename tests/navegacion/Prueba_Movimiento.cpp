/*
 * Checks where each navigation order leaves the position, what page it draws and how many reads a
 * move costs. A table row gives a record count, a starting position and a step; the test opens the
 * file, moves to the start, sets the step and calls the order through a member pointer. It then
 * compares position, drawn numbers and counter. A separate test measures the reads of a single
 * move.
 */
#include "Lecturas_Registradas.h"
#include "Prueba_Navegacion.h"

#include <limits>

namespace {

using TOrden = void (TNavegacion::*)();

// The two ends of the 32-bit range, where adding the step to a position or subtracting it would
// overflow.
constexpr std::int32_t Paso_Maximo = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Paso_Minimo = std::numeric_limits<std::int32_t>::min();

// Inicio must lie between 0 and Total − 20, the positions a page can start from. Posicion and
// Contador are the results expected after Orden.
struct TCaso_Movimiento {
    const char* Nombre;
    int Total;
    std::int32_t Inicio;
    std::int32_t Paso;
    TOrden Orden;
    std::int32_t Posicion;
    const char* Contador;
};

void PrintTo(const TCaso_Movimiento& Caso, std::ostream* Salida) {
    *Salida << Caso.Nombre;
}

// Fichas con Numero = 10 × índice + 1: la página muestra de qué ficha parte.
class TPrueba_Movimiento : public TPrueba_Navegacion,
                           public ::testing::WithParamInterface<TCaso_Movimiento> {
protected:
    // Lleva la posición a Inicio con un avance de página del paso justo.
    void Situar_En(std::int32_t Inicio) {
        // After opening 100 records the position is 1, so reaching 50 takes a step of 49 and
        // reaching 0 a step of −1.
        Ventana.Paso = Inicio - Navegacion.Posicion_Actual();
        Navegacion.Avanzar_Pagina();
    }
};

TEST_P(TPrueba_Movimiento, Lleva_A_La_Posicion_Y_Dibuja_La_Pagina) {
    const TCaso_Movimiento& Caso = GetParam();
    Escribir_Fichas(Fichas_Decenas(Caso.Total, 1));
    Arrancar();
    Situar_En(Caso.Inicio);
    // From a wrong start the remaining checks would mean nothing, hence ASSERT.
    ASSERT_EQ(Navegacion.Posicion_Actual(), Caso.Inicio);
    // Situar_En has overwritten the step, so the case's own goes in after it.
    Ventana.Paso = Caso.Paso;

    (Navegacion.*Caso.Orden)();

    EXPECT_EQ(Navegacion.Posicion_Actual(), Caso.Posicion);
    EXPECT_EQ(Cedulas(), Cedulas_Esperadas(Caso.Posicion, Filas_Pagina, 1));
    EXPECT_EQ(Ventana.Contador, Caso.Contador);
}

// A result below 0 goes to 1 and one past the last page goes to Total − 20: 5 − 20 = −15 gives 1,
// 70 + 20 = 90 gives 80. An exact 0 is kept, as in 20 − 20. Going back by Paso_Minimo moves
// forward, and 50 + 2,147,483,648 ends on the last page. With 20 records a page can start only at
// 0, so even Ir_Primera stays there.
INSTANTIATE_TEST_SUITE_P(
    Casos, TPrueba_Movimiento,
    ::testing::Values(
        TCaso_Movimiento{"Primera", 100, 50, 20, &TNavegacion::Ir_Primera, 1, "100 / 1"},
        TCaso_Movimiento{"Ficha_Atras_Hasta_0", 100, 1, 20, &TNavegacion::Retroceder_Ficha, 0,
                         "100 / "},
        TCaso_Movimiento{"Ficha_Atras_Desde_0_Vuelve_A_1", 100, 0, 20,
                         &TNavegacion::Retroceder_Ficha, 1, "100 / 1"},
        TCaso_Movimiento{"Pagina_Atras_Bajo_0_Va_A_1", 100, 5, 20, &TNavegacion::Retroceder_Pagina,
                         1, "100 / 1"},
        TCaso_Movimiento{"Pagina_Atras_Hasta_0", 100, 20, 20, &TNavegacion::Retroceder_Pagina, 0,
                         "100 / "},
        TCaso_Movimiento{"Pagina_Atras_Paso_0", 100, 37, 0, &TNavegacion::Retroceder_Pagina, 37,
                         "100 / 37"},
        TCaso_Movimiento{"Pagina_Adelante_Paso_0", 100, 37, 0, &TNavegacion::Avanzar_Pagina, 37,
                         "100 / 37"},
        TCaso_Movimiento{"Pagina_Adelante_Paso_Negativo", 100, 37, -5, &TNavegacion::Avanzar_Pagina,
                         32, "100 / 32"},
        TCaso_Movimiento{"Pagina_Atras_Paso_Negativo", 100, 37, -5, &TNavegacion::Retroceder_Pagina,
                         42, "100 / 42"},
        TCaso_Movimiento{"Pagina_Adelante", 100, 1, 20, &TNavegacion::Avanzar_Pagina, 21,
                         "100 / 21"},
        TCaso_Movimiento{"Pagina_Adelante_Cerca_Del_Final", 100, 70, 20,
                         &TNavegacion::Avanzar_Pagina, 80, "100 / 80"},
        TCaso_Movimiento{"Ficha_Adelante", 100, 37, 20, &TNavegacion::Avanzar_Ficha, 38,
                         "100 / 38"},
        TCaso_Movimiento{"Ficha_Adelante_En_La_Ultima", 100, 80, 20, &TNavegacion::Avanzar_Ficha,
                         80, "100 / 80"},
        TCaso_Movimiento{"Ultima", 100, 3, 20, &TNavegacion::Ir_Ultima, 80, "100 / 80"},
        TCaso_Movimiento{"Pagina_Adelante_Paso_Maximo", 100, 50, Paso_Maximo,
                         &TNavegacion::Avanzar_Pagina, 80, "100 / 80"},
        TCaso_Movimiento{"Pagina_Atras_Paso_Maximo", 100, 50, Paso_Maximo,
                         &TNavegacion::Retroceder_Pagina, 1, "100 / 1"},
        TCaso_Movimiento{"Pagina_Adelante_Paso_Minimo", 100, 50, Paso_Minimo,
                         &TNavegacion::Avanzar_Pagina, 1, "100 / 1"},
        TCaso_Movimiento{"Pagina_Atras_Paso_Minimo", 100, 50, Paso_Minimo,
                         &TNavegacion::Retroceder_Pagina, 80, "100 / 80"},
        TCaso_Movimiento{"Veinte_Primera", 20, 0, 20, &TNavegacion::Ir_Primera, 0, "20 / "},
        TCaso_Movimiento{"Veinte_Pagina_Atras", 20, 0, 20, &TNavegacion::Retroceder_Pagina, 0,
                         "20 / "},
        TCaso_Movimiento{"Veinte_Ficha_Atras", 20, 0, 20, &TNavegacion::Retroceder_Ficha, 0,
                         "20 / "},
        TCaso_Movimiento{"Veinte_Ficha_Adelante", 20, 0, 20, &TNavegacion::Avanzar_Ficha, 0,
                         "20 / "},
        TCaso_Movimiento{"Veinte_Pagina_Adelante", 20, 0, 20, &TNavegacion::Avanzar_Pagina, 0,
                         "20 / "},
        TCaso_Movimiento{"Veinte_Ultima", 20, 0, 20, &TNavegacion::Ir_Ultima, 0, "20 / "}),
    [](const ::testing::TestParamInfo<TCaso_Movimiento>& Info) { return Info.param.Nombre; });

TEST_F(TPrueba_Navegacion, Una_Pagina_Cuesta_Una_Lectura_Del_Sistema) {
    Escribir_Fichas(Fichas_Decenas(100, 1));
    Arrancar();
    // Arrancar has already read records, so the counters are compared by difference and the
    // register is created after it.
    const auto Fichas_Antes = Navegacion.Fichas().Fichas_Leidas();
    const auto Lecturas_Antes = Navegacion.Fichas().Lecturas_Sistema();
    const TLecturas_Registradas Registro;

    Navegacion.Avanzar_Ficha();

    EXPECT_EQ(Navegacion.Fichas().Fichas_Leidas() - Fichas_Antes, Filas_Pagina);
    EXPECT_EQ(Navegacion.Fichas().Lecturas_Sistema() - Lecturas_Antes, 1);
    // From position 1 the move lands on 2 and reads the whole page again, 20 records in one call,
    // rather than just the record that comes into view.
    EXPECT_EQ(Registro.Lecturas(), (std::vector<TLectura>{{2, Filas_Pagina}})) << "una sola pread";
}

} // namespace
