// Ubica.txt que no es el texto esperado: una línea de 100 MB, bytes al azar, solo un Ctrl-Z.
#include "Apoyo_Geografia.h"
#include "Geografia.h"
#include "Texto.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace std::string_literals;

struct TNombres {
    std::string Estado, Distrito, Municipio;
    friend bool operator==(const TNombres&, const TNombres&) = default;
};

TNombres Buscar(const TLista_Geografia& Lista, std::string_view Codigo_Texto) {
    const TUbicacion Ubicacion = Lista.Buscar(Codigo_Texto);
    return {std::string(Ubicacion.Estado), std::string(Ubicacion.Distrito),
            std::string(Ubicacion.Municipio)};
}

using Prueba_Fallos_Geografia = Prueba_Geografia;

// Una línea puede tener cualquier longitud: de un estado de 100 MB se guarda lo que se muestra, y
// las búsquedas responden, la suya y la de la línea que sigue.
TEST_F(Prueba_Fallos_Geografia, Linea_De_100_MB) {
    const std::string Enorme(100u << 20, 'x');
    Cargar("010203/" + Enorme + "/Distrito/Municipio/resto/\n040506/Otro/D/M/");

    EXPECT_EQ(Lista.Entradas(), 2u);
    const TUbicacion Ubicacion = Lista.Buscar("01-02-03");
    EXPECT_TRUE(Ubicacion.Estado == Nombre_Visible(Enorme));
    EXPECT_LT(Lista.Memoria(), std::size_t{1} << 20);
    EXPECT_EQ(Ubicacion.Distrito, "Distrito");
    EXPECT_EQ(Ubicacion.Municipio, "Municipio");
    EXPECT_EQ(Buscar(Lista, "04-05-06"), (TNombres{"Otro", "D", "M"}));
    EXPECT_EQ(Buscar(Lista, "01-02-04"), TNombres{});
}

// Líneas de bytes al azar (todos salvo LF y Ctrl-Z, "/" y CR incluidos) entre líneas buenas:
// cada línea da su entrada y las buenas se encuentran con sus nombres.
TEST_F(Prueba_Fallos_Geografia, Bytes_Al_Azar_Entre_Lineas_Buenas) {
    std::mt19937 Azar(11);
    std::uniform_int_distribution<int> Byte(0, 255);
    std::uniform_int_distribution<int> Longitud(0, 300);
    constexpr int Buenas = 2000;
    std::string Texto;
    for (int Linea = 0; Linea < Buenas; ++Linea) {
        // El primer byte alto impide que la clave de la línea al azar sea de solo cifras.
        std::string Basura(1, '\xFF');
        for (int Resto = Longitud(Azar); Resto > 0; --Resto) {
            const char Letra = static_cast<char>(Byte(Azar));
            if (Letra != '\n' && Letra != '\x1A') {
                Basura += Letra;
            }
        }
        Texto += Basura;
        Texto += '\n';
        Texto += std::to_string(100000 + Linea);
        Texto += "/E";
        Texto += std::to_string(Linea);
        Texto += "/D/M/\r\n";
    }
    Cargar(Texto);

    EXPECT_EQ(Lista.Entradas(), 2u * Buenas);
    for (const int Linea : {0, 1, 777, Buenas - 1}) {
        const std::string Codigo = std::to_string(100000 + Linea);
        SCOPED_TRACE(Codigo);
        std::string Codigo_Texto = Codigo;
        Codigo_Texto.insert(4, 1, '-').insert(2, 1, '-');
        std::string Estado = "E";
        Estado += std::to_string(Linea);
        EXPECT_EQ(Buscar(Lista, Codigo_Texto), (TNombres{Estado, "D", "M"}));
    }
}

// Un Ctrl-Z acaba el texto donde esté; un NUL es un byte más, que no acaba la línea.
TEST_F(Prueba_Fallos_Geografia, Ctrl_Z_Y_NUL) {
    struct TCaso {
        const char* Nombre;
        std::string Contenido;
        std::size_t Entradas;
        TNombres De_010203;
    };
    const TCaso Casos[] = {
        {"solo un Ctrl-Z", "\x1A", 0, {}},
        {"Ctrl-Z antes de todo",
         "\x1A"
         "010203/A/B/C/\n"s,
         0,
         {}},
        {"NUL en vez de fin de línea",
         "010203/A/B/C/\0"
         "040506/D/E/F/\n"s,
         1,
         {"A", "B", "C"}},
    };
    for (const TCaso& Caso : Casos) {
        SCOPED_TRACE(Caso.Nombre);
        Cargar(Caso.Contenido);
        EXPECT_TRUE(Lista.Cargada());
        EXPECT_EQ(Lista.Entradas(), Caso.Entradas);
        EXPECT_EQ(Buscar(Lista, "01-02-03"), Caso.De_010203);
        EXPECT_EQ(Buscar(Lista, "04-05-06"), TNombres{});
    }
}

} // namespace
