#include "Busqueda.h"
#include "Error_Conversion.h"
#include "Lecturas_Registradas.h"
#include "Prueba_Navegacion.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

struct TCaso_Busqueda {
    const char* Texto;
    std::vector<std::int64_t> Sondeos;
    std::int32_t Pagina;
};

void PrintTo(const TCaso_Busqueda& Caso, std::ostream* Salida) {
    *Salida << Caso.Texto;
}

// Cien fichas con Numero = 10 × índice (0, 10, 20, …, 990), arrancadas en la ficha 1.
class TPrueba_Busqueda : public TPrueba_Navegacion {
protected:
    void SetUp() override {
        Escribir_Fichas(Fichas_Decenas(100));
        Arrancar();
    }
};

class TPrueba_Sondeos : public TPrueba_Busqueda,
                        public ::testing::WithParamInterface<TCaso_Busqueda> {};

std::string Nombre_Caso(const ::testing::TestParamInfo<TCaso_Busqueda>& Info) {
    return std::string("Numero_") + Info.param.Texto;
}

// Busca el texto del caso en una consulta ya arrancada y devuelve sus lecturas de Todo.dat. Cada
// sondeo y cada ficha de la página cuentan una vez como leídas, se lean como se lean.
std::vector<TLectura> Buscar_Caso(const TCaso_Busqueda& Caso, TNavegacion& Navegacion,
                                  TVentana_Falsa& Ventana) {
    Ventana.Busqueda = Caso.Texto;
    const auto Fichas_Antes = Navegacion.Fichas().Fichas_Leidas();
    const TLecturas_Registradas Registro;
    Navegacion.Buscar();
    EXPECT_EQ(Navegacion.Fichas().Fichas_Leidas() - Fichas_Antes,
              static_cast<std::int64_t>(Caso.Sondeos.size()) + Filas_Pagina);
    EXPECT_EQ(Navegacion.Posicion_Actual(), Caso.Pagina);
    return Registro.Lecturas();
}

// Sondeo a sondeo, cada uno lee su ficha con una llamada al sistema (que anticipa una página, o
// lo que queda hasta la última ficha) y la página lee veinte con otra. Con el tramo, las 98 fichas
// entre las cotas 1 y 100 se leen de una vez, los sondeos son los mismos y la página sale del tramo
// salvo si empieza en la 1.
TEST_P(TPrueba_Sondeos, Sondea_Por_Biseccion_Y_Dibuja_Desde_Lo_Hallado) {
    const TCaso_Busqueda& Caso = GetParam();
    TVentana_Falsa Ventana_Sin_Tramo;
    TNavegacion Sin_Tramo{Ventana_Sin_Tramo, ".", 0};
    Sin_Tramo.Arrancar(Carpeta.Ruta());

    std::vector<TLectura> Sondeo_A_Sondeo;
    for (const std::int64_t Sondeo : Caso.Sondeos) {
        Sondeo_A_Sondeo.push_back({Sondeo, std::min<std::int64_t>(Filas_Pagina, 100 - Sondeo)});
    }
    Sondeo_A_Sondeo.push_back({Caso.Pagina, Filas_Pagina});
    EXPECT_EQ(Buscar_Caso(Caso, Sin_Tramo, Ventana_Sin_Tramo), Sondeo_A_Sondeo);

    std::vector<TLectura> Con_Tramo{{2, 98}};
    if (Caso.Pagina < 2) {
        Con_Tramo.push_back({Caso.Pagina, Filas_Pagina});
    }
    EXPECT_EQ(Buscar_Caso(Caso, Navegacion, Ventana), Con_Tramo);

    EXPECT_EQ(Cedulas(), Cedulas_Esperadas(Caso.Pagina, Filas_Pagina));
    EXPECT_EQ(Ventana.Contador, "100 / " + std::to_string(Caso.Pagina));
    EXPECT_TRUE(Ventana.Rejilla == Ventana_Sin_Tramo.Rejilla);
    EXPECT_EQ(Ventana.Contador, Ventana_Sin_Tramo.Contador);
}

INSTANTIATE_TEST_SUITE_P(Ejemplo, TPrueba_Sondeos,
                         ::testing::Values(TCaso_Busqueda{"500", {50}, 50},
                                           TCaso_Busqueda{"505", {50, 75, 62, 56, 53, 51}, 50},
                                           TCaso_Busqueda{"515", {50, 75, 62, 56, 53, 51, 52}, 51},
                                           TCaso_Busqueda{"20", {50, 25, 13, 7, 4, 2}, 2},
                                           TCaso_Busqueda{"30", {50, 25, 13, 7, 4, 2, 3}, 3},
                                           TCaso_Busqueda{"10", {50, 25, 13, 7, 4, 2}, 1},
                                           TCaso_Busqueda{"0", {50, 25, 13, 7, 4, 2}, 1},
                                           TCaso_Busqueda{"810", {50, 75, 87, 81}, 80},
                                           TCaso_Busqueda{"990", {50, 75, 87, 93, 96, 98, 99}, 80},
                                           TCaso_Busqueda{"995", {50, 75, 87, 93, 96, 98, 99}, 80}),
                         Nombre_Caso);

INSTANTIATE_TEST_SUITE_P(Bordes, TPrueba_Sondeos,
                         ::testing::Values(TCaso_Busqueda{"00000510", {50, 75, 62, 56, 53, 51}, 51},
                                           TCaso_Busqueda{"15", {50, 25, 13, 7, 4, 2}, 1},
                                           TCaso_Busqueda{
                                               "2147483647", {50, 75, 87, 93, 96, 98, 99}, 80}),
                         Nombre_Caso);

// Con un tramo de 16 fichas, 50, 75 y 62 se leen sueltos; entre las cotas 50 y 62 quedan 11
// fichas, que se leen de una vez para 56, 53 y 51. La página desde 50 no está entera en ellas.
TEST_F(TPrueba_Busqueda, El_Tramo_Se_Lee_Cuando_Las_Cotas_Se_Acercan) {
    TVentana_Falsa Otra_Ventana;
    TNavegacion Tramo_Corto{Otra_Ventana, ".", 16};
    Tramo_Corto.Arrancar(Carpeta.Ruta());

    EXPECT_EQ(Buscar_Caso({"505", {50, 75, 62, 56, 53, 51}, 50}, Tramo_Corto, Otra_Ventana),
              (std::vector<TLectura>{{50, 20}, {75, 20}, {62, 20}, {51, 11}, {50, 20}}));
    EXPECT_EQ(Otra_Ventana.Contador, "100 / 50");
}

TEST_F(TPrueba_Busqueda, Un_Texto_Que_No_Es_Solo_Cifras_No_Hace_Nada) {
    Navegacion.Avanzar_Pagina();
    const auto Rejilla = Ventana.Rejilla;
    const auto Contador = Ventana.Contador;
    const auto Llamadas = Ventana.Llamadas.size();
    const auto Fichas_Antes = Navegacion.Fichas().Fichas_Leidas();
    for (const char* Texto : {"", "12a45", "-5", "+5", "1.234", "1 2", " 12", "12 ", "\xD9\xA1"}) {
        SCOPED_TRACE(Texto);
        Ventana.Busqueda = Texto;

        EXPECT_NO_THROW(Navegacion.Buscar());

        EXPECT_EQ(Navegacion.Posicion_Actual(), 21);
        EXPECT_EQ(Navegacion.Fichas().Fichas_Leidas(), Fichas_Antes);
        EXPECT_TRUE(Ventana.Rejilla == Rejilla);
        EXPECT_EQ(Ventana.Contador, Contador);
        EXPECT_EQ(Ventana.Llamadas.size(), Llamadas) << "ni mensaje ni otra llamada";
    }
}

TEST_F(TPrueba_Busqueda, Un_Numero_Que_No_Cabe_Falla_Sin_Tocar_La_Pagina) {
    const auto Rejilla = Ventana.Rejilla;
    const auto Fichas_Antes = Navegacion.Fichas().Fichas_Leidas();
    for (const char* Texto : {"2147483648", "99999999999999999999"}) {
        SCOPED_TRACE(Texto);
        Ventana.Busqueda = Texto;
        try {
            Navegacion.Buscar();
            ADD_FAILURE() << "no lanzó TError_Conversion";
        } catch (const TError_Conversion& Error) {
            EXPECT_EQ(std::string(Error.what()),
                      "'" + std::string(Texto) + "' is not a valid integer value");
        }
        EXPECT_EQ(Navegacion.Posicion_Actual(), 1);
        EXPECT_EQ(Navegacion.Fichas().Fichas_Leidas(), Fichas_Antes);
        EXPECT_TRUE(Ventana.Rejilla == Rejilla);
        EXPECT_EQ(Ventana.Contador, "100 / 1");
    }
}

// Un número repetido deja la posición en el primer sondeo que lo encuentra, no en su primera
// aparición.
TEST_F(TPrueba_Navegacion, Un_Numero_Repetido_Se_Queda_En_El_Sondeo_Que_Acierta) {
    std::vector<TFicha> Fichas = Fichas_Decenas(100);
    for (int Indice = 61; Indice <= 70; ++Indice) {
        Fichas[Indice].Numero = 600;
    }
    Escribir_Fichas(Fichas);
    Arrancar();
    TVentana_Falsa Ventana_Sin_Tramo;
    TNavegacion Sin_Tramo{Ventana_Sin_Tramo, ".", 0};
    Sin_Tramo.Arrancar(Carpeta.Ruta());
    const TCaso_Busqueda Caso{"600", {50, 75, 62}, 62};

    EXPECT_EQ(Buscar_Caso(Caso, Sin_Tramo, Ventana_Sin_Tramo),
              (std::vector<TLectura>{{50, 20}, {75, 20}, {62, 20}, {62, 20}}));
    EXPECT_EQ(Buscar_Caso(Caso, Navegacion, Ventana), (std::vector<TLectura>{{2, 98}}));
    EXPECT_TRUE(Ventana.Rejilla == Ventana_Sin_Tramo.Rejilla);
    EXPECT_EQ(Textos_Fila(1)[0], "600");
    EXPECT_EQ(Textos_Fila(9)[0], "600");
    EXPECT_EQ(Textos_Fila(10)[0], "710");
}

TEST(Solo_Digitos, Acepta_Solo_Cifras_ASCII) {
    EXPECT_TRUE(Solo_Digitos("0"));
    EXPECT_TRUE(Solo_Digitos("0123456789"));
    for (const char* Texto : {"", "12a45", "-5", "+5", "1.234", "1 2", "\xD9\xA1", "\t"}) {
        EXPECT_FALSE(Solo_Digitos(Texto)) << Texto;
    }
}

// Solo cuentan las cifras de la vista, aunque la sigan otras: en medio de un texto y en un
// bloque de su largo exacto (el sanitizador de memoria ve un byte de más).
TEST(Convertir_Entero, Lee_Solo_La_Vista) {
    const std::string_view Texto = "12345678";
    EXPECT_EQ(Convertir_Entero(Texto.substr(0, 3)), 123);
    EXPECT_THROW(Convertir_Entero(Texto.substr(0, 0)), TError_Conversion);
    const auto Exacto = std::make_unique<char[]>(2);
    std::copy_n("42", 2, Exacto.get());
    EXPECT_EQ(Convertir_Entero({Exacto.get(), 2}), 42);
}

TEST(Convertir_Entero, Admite_Ceros_Delante_Y_Rechaza_Lo_Que_No_Cabe) {
    EXPECT_EQ(Convertir_Entero("0"), 0);
    EXPECT_EQ(Convertir_Entero("00012345"), 12345);
    EXPECT_EQ(Convertir_Entero("0000000000002147483647"), std::numeric_limits<std::int32_t>::max());
    EXPECT_THROW(Convertir_Entero("2147483648"), TError_Conversion);
}

} // namespace
