#include "Error_Entrada_Salida.h"
#include "Prueba_Navegacion.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace {

using TOrden = std::pair<const char*, std::function<void()>>;

class TPrueba_Errores : public TPrueba_Navegacion {
protected:
    // The list is built anew on each call, so a test can append Buscar to its own copy. The
    // lambdas capture this and must not outlive the fixture.
    std::vector<TOrden> Movimientos() {
        return {{"Ir_Primera", [this] { Navegacion.Ir_Primera(); }},
                {"Retroceder_Pagina", [this] { Navegacion.Retroceder_Pagina(); }},
                {"Retroceder_Ficha", [this] { Navegacion.Retroceder_Ficha(); }},
                {"Avanzar_Ficha", [this] { Navegacion.Avanzar_Ficha(); }},
                {"Avanzar_Pagina", [this] { Navegacion.Avanzar_Pagina(); }},
                {"Ir_Ultima", [this] { Navegacion.Ir_Ultima(); }}};
    }
    // Also lengthens the file when Fichas exceeds what it holds, as the first test does from an
    // empty one.
    void Acortar_Todo_Dat(std::uintmax_t Fichas) const {
        std::filesystem::resize_file(Ruta("Todo.dat"), Fichas * Bytes_Ficha);
    }
};

// Un Todo.dat de más de 2.147.483.647 fichas no se abre: sin archivo, nada se mueve.
TEST_F(TPrueba_Errores, Si_Todo_Dat_No_Abre_Nada_Se_Mueve_Despues) {
    Escribir_Archivo("Ubica.txt", "010203/A/B/C/\n");
    Escribir_Archivo("Todo.dat", "");
    // The braces widen the limit before 1 is added; in 32 bits the sum would overflow.
    Acortar_Todo_Dat(std::uintmax_t{std::numeric_limits<std::int32_t>::max()} + 1);

    EXPECT_THROW(Arrancar(), TError_Entrada_Salida);

    EXPECT_FALSE(Ventana.Enfocada);
    EXPECT_EQ(Textos_Fila(0)[0], "Cédula");
    EXPECT_EQ(Cedulas(), Cedulas_Esperadas(0, 0));
    EXPECT_EQ(Ventana.Contador, "");
    const auto Rejilla = Ventana.Rejilla;
    Ventana.Busqueda = "500";
    auto Ordenes = Movimientos();
    Ordenes.emplace_back("Buscar", [this] { Navegacion.Buscar(); });
    for (const auto& [Nombre, Orden] : Ordenes) {
        SCOPED_TRACE(Nombre);
        Esperar_Error(Orden, TError_Entrada_Salida::Archivo_No_Abierto);
        EXPECT_TRUE(Ventana.Rejilla == Rejilla);
        EXPECT_EQ(Ventana.Contador, "");
        EXPECT_EQ(Navegacion.Posicion_Actual(), 0);
    }
    // Text that is not all digits is discarded before the file is touched, so even with no file
    // open there is no error.
    Ventana.Busqueda = "abc";
    EXPECT_NO_THROW(Navegacion.Buscar());

    EXPECT_NO_THROW(Navegacion.Cerrar());
    EXPECT_FALSE(Navegacion.Geografia().Cargada());
}

// Si falla la lectura de la fila k quedan las k − 1 anteriores y el contador de antes.
TEST_F(TPrueba_Errores, Una_Lectura_Fallida_Deja_Las_Filas_Ya_Escritas) {
    Escribir_Fichas(Fichas_Decenas(100, 1));
    Arrancar();
    // Records 0 to 24 remain. The page from 21 gets 21, 22, 23 and 24, and its fifth row fails.
    Acortar_Todo_Dat(25);

    Esperar_Error([this] { Navegacion.Avanzar_Pagina(); },
                  TError_Entrada_Salida::Lectura_Mas_Alla_Del_Final);

    EXPECT_EQ(Navegacion.Posicion_Actual(), 21);
    EXPECT_EQ(Cedulas(), Cedulas_Esperadas(21, 4, 1));
    // These rows held records of the first page, so empty cells show that the old page was cleared
    // before the new one was read.
    for (int Fila = 5; Fila < Filas_Con_Cabecera; ++Fila) {
        for (int Columna = 0; Columna < Columnas; ++Columna) {
            EXPECT_EQ(Ventana.Celda(Columna, Fila), TCelda{}) << Columna << ", " << Fila;
        }
    }
    EXPECT_EQ(Ventana.Contador, "100 / 1");
}

TEST_F(TPrueba_Errores, Un_Sondeo_Fallido_Deja_Posicion_Y_Pagina) {
    Escribir_Fichas(Fichas_Decenas(100));
    Arrancar();
    Acortar_Todo_Dat(60);
    const auto Rejilla = Ventana.Rejilla;
    // Record 50 still exists and holds 500, below 800, so the bisection goes on to 75, past the 60
    // records left. The search fails before it has a position to move to.
    Ventana.Busqueda = "800";

    Esperar_Error([this] { Navegacion.Buscar(); },
                  TError_Entrada_Salida::Lectura_Mas_Alla_Del_Final);

    EXPECT_EQ(Navegacion.Posicion_Actual(), 1);
    EXPECT_TRUE(Ventana.Rejilla == Rejilla);
    EXPECT_EQ(Ventana.Contador, "100 / 1");
}

// Lo leído para una orden no sirve a la siguiente: con Todo.dat acortado entre dos órdenes, la
// siguiente lo nota aunque pida fichas que la anterior ya había leído.
TEST_F(TPrueba_Errores, Lo_Leido_En_Una_Orden_No_Sirve_A_La_Siguiente) {
    Escribir_Fichas(Fichas_Decenas(100));
    Arrancar();
    Ventana.Busqueda = "500";
    Navegacion.Buscar();
    ASSERT_EQ(Navegacion.Posicion_Actual(), 50);
    Acortar_Todo_Dat(60);

    // The order matters: Avanzar_Ficha reaches 51 only from the 50 that Buscar leaves.
    const std::pair<std::function<void()>, std::int32_t> Ordenes[] = {
        {[this] { Navegacion.Buscar(); }, 50},
        {[this] { Navegacion.Avanzar_Ficha(); }, 51},
    };
    for (const auto& [Orden, Nueva_Posicion] : Ordenes) {
        SCOPED_TRACE(Nueva_Posicion);
        Esperar_Error(Orden, TError_Entrada_Salida::Lectura_Mas_Alla_Del_Final);
        EXPECT_EQ(Navegacion.Posicion_Actual(), Nueva_Posicion);
        // Rows end at record 59: ten from position 50, then nine from 51.
        EXPECT_EQ(Cedulas(), Cedulas_Esperadas(Nueva_Posicion, 60 - Nueva_Posicion));
        EXPECT_EQ(Ventana.Contador, "100 / 50");
    }
}

// Situar falla antes de borrar nada: la página y el contador se quedan como estaban.
TEST_F(TPrueba_Errores, Con_El_Archivo_Cerrado_La_Pagina_No_Cambia) {
    Escribir_Fichas(Fichas_Decenas(100, 1));
    Arrancar();
    Navegacion.Avanzar_Pagina();
    Navegacion.Cerrar();
    const auto Rejilla = Ventana.Rejilla;
    Ventana.Busqueda = "500";

    // The text is a valid number, so the search does get as far as the closed file.
    Esperar_Error([this] { Navegacion.Buscar(); }, TError_Entrada_Salida::Archivo_No_Abierto);
    EXPECT_EQ(Navegacion.Posicion_Actual(), 21);
    for (const auto& [Nombre, Orden] : Movimientos()) {
        SCOPED_TRACE(Nombre);
        Esperar_Error(Orden, TError_Entrada_Salida::Archivo_No_Abierto);
        EXPECT_TRUE(Ventana.Rejilla == Rejilla);
        EXPECT_EQ(Ventana.Contador, "100 / 21");
    }
}

} // namespace
