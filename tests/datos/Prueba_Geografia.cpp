#include "Apoyo.h"
#include "Geografia.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <span>
#include <stdexcept>
#include <vector>

namespace {

using TCampos = std::array<std::string, 4>;

std::vector<TCampos> Campos_De(const TLista_Geografia& Lista) {
    std::vector<TCampos> Campos;
    for (std::size_t Indice = 0; Indice < Lista.Entradas(); ++Indice) {
        const TGeografia Entrada = Lista.Entrada(Indice);
        Campos.push_back({std::string(Entrada.Codigo), std::string(Entrada.Estado),
                          std::string(Entrada.Distrito), std::string(Entrada.Municipio)});
    }
    return Campos;
}

TCampos Nombres_De(const TUbicacion& Ubicacion) {
    return {"", std::string(Ubicacion.Estado), std::string(Ubicacion.Distrito),
            std::string(Ubicacion.Municipio)};
}

class Prueba_Geografia : public ::testing::Test {
protected:
    void Cargar(std::string_view Contenido) {
        Lista.Cargar(Carpeta.Escribir("Ubica.txt", Contenido));
    }

    TCarpeta_Temporal Carpeta;
    TLista_Geografia Lista;
};

TEST_F(Prueba_Geografia, Formato_Del_Archivo) {
    using namespace std::string_literals;
    struct TCaso {
        const char* Nombre;
        std::string Contenido;
        std::vector<TCampos> Entradas;
    };
    const TCampos Vacia{"", "", "", ""};
    const TCaso Casos[] = {
        {"vacío", "", {}},
        {"LF",
         "010203/A/B/C/\n040506/D/E/F/\n",
         {{"010203", "A", "B", "C"}, {"040506", "D", "E", "F"}}},
        {"CRLF",
         "010203/A/B/C/\r\n040506/D/E/F/\r\n",
         {{"010203", "A", "B", "C"}, {"040506", "D", "E", "F"}}},
        {"CR suelto", "01\r0203/A\rB/C/D\r/\n", {{"010203", "AB", "C", "D"}}},
        {"solo CR", "\r", {}},
        {"CR tras el último LF", "010203/A/B/C/\n\r\r", {{"010203", "A", "B", "C"}}},
        {"Ctrl-Z termina el texto",
         "010203/A/B/C/\n\x1A"
         "040506/D/E/F/\n",
         {{"010203", "A", "B", "C"}}},
        {"Ctrl-Z a media línea", "010203/A/B\x1A/C/", {{"010203", "A", "", ""}}},
        {"sin fin de línea final",
         "010203/A/B/C/\n040506/D/E/F/",
         {{"010203", "A", "B", "C"}, {"040506", "D", "E", "F"}}},
        {"solo un fin de línea", "\n", {Vacia}},
        {"líneas vacías",
         "\n\r\n010203/A/B/C/\n\n",
         {Vacia, Vacia, {"010203", "A", "B", "C"}, Vacia}},
        {"sin barra", "010203 Estado\n", {Vacia}},
        {"solo estado", "010203/Estado/\n", {{"010203", "Estado", "", ""}}},
        {"municipio sin cerrar", "010203/A/B/C\n", {{"010203", "A", "B", ""}}},
        {"municipio cerrado", "010203/A/B/C/\n", {{"010203", "A", "B", "C"}}},
        {"texto tras la cuarta barra", "010203/A/B/C/resto/más/\n", {{"010203", "A", "B", "C"}}},
        {"espacios", " 010203 / A  /B /  /\n", {{" 010203 ", " A  ", "B ", "  "}}},
        {"campos vacíos", "////\n", {Vacia}},
        {"NUL y bytes altos",
         "01\0"
         "03/\xD1"
         "and\xFA/\0/\x80/\n"s,
         {{"01\0"
           "03"s,
           "\xD1"
           "and\xFA",
           "\0"s, "\x80"}}},
        {"línea larga",
         "010203/" + std::string(100000, 'x') + "/B/C/\n",
         {{"010203", std::string(100000, 'x'), "B", "C"}}},
    };
    for (const TCaso& Caso : Casos) {
        SCOPED_TRACE(Caso.Nombre);
        Cargar(Caso.Contenido);
        EXPECT_TRUE(Lista.Cargada());
        EXPECT_EQ(Campos_De(Lista), Caso.Entradas);
    }
}

// Las reglas del formato, escritas de la manera más directa: el texto acaba en el primer
// Ctrl-Z, los CR no cuentan, cada LF cierra una línea y cada "/" cierra un campo.
std::vector<TCampos> Referencia(std::string Texto) {
    Texto = Texto.substr(0, Texto.find('\x1A'));
    std::erase(Texto, '\r');
    std::vector<TCampos> Entradas;
    for (std::size_t Inicio = 0; Inicio < Texto.size();) {
        const std::size_t Fin = std::min(Texto.find('\n', Inicio), Texto.size());
        std::string Resto = Texto.substr(Inicio, Fin - Inicio);
        TCampos Campos{};
        for (std::string& Campo : Campos) {
            const auto Barra = Resto.find('/');
            if (Barra == std::string::npos) {
                break;
            }
            Campo = Resto.substr(0, Barra);
            Resto.erase(0, Barra + 1);
        }
        Entradas.push_back(Campos);
        Inicio = Fin + 1;
    }
    return Entradas;
}

TEST_F(Prueba_Geografia, Formato_Con_Textos_Al_Azar) {
    std::mt19937 Azar(7);
    // Sobre todo "/", CR y LF, para que caigan en cualquier lugar de los grupos de ocho bytes.
    const std::string Letras = "////\r\r\n\n\nab0 ";
    for (int Vez = 0; Vez < 300; ++Vez) {
        std::string Texto(std::uniform_int_distribution<std::size_t>(0, 200)(Azar), ' ');
        for (char& Letra : Texto) {
            Letra = Letras[std::uniform_int_distribution<std::size_t>(0, Letras.size() - 1)(Azar)];
        }
        if (Vez % 10 == 0 && !Texto.empty()) {
            Texto[std::uniform_int_distribution<std::size_t>(0, Texto.size() - 1)(Azar)] = '\x1A';
        }
        SCOPED_TRACE(::testing::PrintToString(Texto));
        Cargar(Texto);
        ASSERT_EQ(Campos_De(Lista), Referencia(Texto));
    }
}

// Tablas de muchos KiB con líneas de cualquier largo, de unos pocos bytes a más de 128, con
// finales LF y CRLF, y a veces un CR dentro de un campo, "/" de más o de menos. En cada una, tras
// líneas cortas, una de unos cien bytes empieza en los últimos bytes de los primeros 4 KiB.
TEST_F(Prueba_Geografia, Formato_Con_Tablas_Largas_Al_Azar) {
    std::mt19937 Azar(13);
    const auto Numero = [&](int Hasta) {
        return std::uniform_int_distribution<int>(0, Hasta - 1)(Azar);
    };
    const std::string Letras = "abcXYZ019 -\xE9\xF1";
    const auto Campo = [&](int Largo) {
        std::string Texto;
        for (int Letra = 0; Letra < Largo; ++Letra) {
            Texto += Numero(200) == 0 ? '\r' : Letras[static_cast<std::size_t>(Numero(13))];
        }
        return Texto;
    };
    const int Largos_Maximos[] = {6, 16, 28, 45};
    for (int Vez = 0; Vez < 30; ++Vez) {
        const auto Larga_En = static_cast<std::size_t>(3980 + Numero(116));
        std::string Texto;
        while (Texto.size() + 40 < Larga_En) {
            Texto += "12/ab/cd/ef/\n";
        }
        Texto += std::string(Larga_En - Texto.size() - 1, 'x') + "\n";
        Texto += "34/" + Campo(20) + "/" + Campo(30) + "/" + Campo(40) + "/\r\n";
        while (Texto.size() < 20000) {
            const int Campos = Numero(8) == 0 ? Numero(7) : 4;
            const int Largo_Maximo = Largos_Maximos[Numero(4)];
            for (int Numero_Campo = 0; Numero_Campo < Campos; ++Numero_Campo) {
                Texto += Campo(Numero(Largo_Maximo)) + "/";
            }
            Texto += Campo(Numero(3));
            Texto += Numero(2) ? "\r\n" : "\n";
        }
        if (Vez % 5 == 0) {
            Texto += Campo(Numero(40)) + "/" + Campo(Numero(10));
        }
        if (Vez % 7 == 0) {
            Texto[static_cast<std::size_t>(Numero(static_cast<int>(Texto.size())))] = '\x1A';
        }
        SCOPED_TRACE(Vez);
        Cargar(Texto);
        ASSERT_EQ(Campos_De(Lista), Referencia(Texto));
    }
}

// Las claves de hasta quince cifras se comparan empaquetadas y las demás por sus bytes: las dos
// maneras, y su frontera, dan lo mismo buscando de una en una o todas de una vez.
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
           "00/Dos ceros/D8/M8/\n"
           "123456789012345/Quince/D9/M9/\n"
           "1234567890123456/Dieciseis/D10/M10/\n"
           "/Sin clave/D11/M11/\n"
           "x/Primera x/D12/M12/\n"
           "x/Segunda x/D13/M13/\n"
           "11\r1213/Con retorno/D14/M14/\r\n"
           "12:45/Dos puntos/D16/M16/\n" +
           ("080910/" + Nombres_Largos + "/M15/\n"));
    struct TCaso {
        const char* Codigo;
        TCampos Nombres;
    };
    const TCaso Casos[] = {
        {"01-02-03", {"", "Ultimo", "D3", "M3"}},
        {"04-05-06", {"", "Otro", "D2", "M2"}},
        {"10-05-07", {"", "Corto", "D4", "M4"}},
        {"100-05-07", {"", "Largo", "D5", "M5"}},
        {"07-08-09", {"", "Estado", "", ""}},
        {"010203", {"", "Ultimo", "D3", "M3"}},
        {"ab-01-02", {}},
        {"Ab-01-02", {"", "Letras", "D6", "M6"}},
        {"01-02-04", {}},
        {"01-02-0", {}},
        {"0", {"", "Cero", "D7", "M7"}},
        {"-00-", {"", "Dos ceros", "D8", "M8"}},
        {"000", {}},
        {"123-456-789-012-345", {"", "Quince", "D9", "M9"}},
        {"1234567890123456", {"", "Dieciseis", "D10", "M10"}},
        {"12345678901234", {}},
        {"12345678901234567", {}},
        {"--", {"", "Sin clave", "D11", "M11"}},
        {"x", {"", "Segunda x", "D13", "M13"}},
        {"11-12-13", {"", "Con retorno", "D14", "M14"}},
        {"12:45", {"", "Dos puntos", "D16", "M16"}},
        {"08-09-10", {"", std::string(254, 'e'), std::string(255, 'd'), "M15"}},
    };
    std::vector<std::string_view> Codigos;
    for (const TCaso& Caso : Casos) {
        SCOPED_TRACE(Caso.Codigo);
        EXPECT_EQ(Nombres_De(Lista.Buscar(Caso.Codigo)), Caso.Nombres);
        Codigos.push_back(Caso.Codigo);
    }
    std::vector<TUbicacion> Ubicaciones(Codigos.size());
    Lista.Buscar_Varias(Codigos, Ubicaciones);
    for (std::size_t Caso = 0; Caso < Codigos.size(); ++Caso) {
        EXPECT_EQ(Nombres_De(Ubicaciones[Caso]), Casos[Caso].Nombres) << Codigos[Caso];
    }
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
        Ficha.Codigo = {static_cast<std::uint8_t>(Byte), static_cast<std::uint8_t>(Byte * 7),
                        static_cast<std::uint8_t>(255 - Byte)};
        Fichas.push_back(Ficha);
        if (Byte % 3 != 0) {
            std::string Clave = Codigo_Texto(Ficha);
            std::erase(Clave, '-');
            Tabla += Clave + "/E" + std::to_string(Byte) + "/D/M/\r\n";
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
    EXPECT_EQ(Halladas, 170);
    EXPECT_EQ(Nombres_De(Ubicaciones[10]), (TCampos{"", "Ultima10", "D", "M"}));
    EXPECT_THROW(Lista.Buscar_Varias(Fichas, std::span(Ubicaciones).first(3)),
                 std::invalid_argument);
}

TEST_F(Prueba_Geografia, Sin_Tabla_Las_Busquedas_Dan_Vacio) {
    EXPECT_FALSE(Lista.Cargada());
    EXPECT_EQ(Nombres_De(Lista.Buscar("01-02-03")), TCampos{});
    EXPECT_EQ(Nombres_De(Lista.Buscar("")), TCampos{});
    const std::string_view Codigos[] = {"01-02-03", ""};
    TUbicacion Ubicaciones[2] = {{"x", "y", "z"}, {"x", "y", "z"}};
    Lista.Buscar_Varias(Codigos, Ubicaciones);
    EXPECT_EQ(Nombres_De(Ubicaciones[0]), TCampos{});
    EXPECT_EQ(Nombres_De(Ubicaciones[1]), TCampos{});
    const TFicha Fichas[1];
    Ubicaciones[0] = {"x", "y", "z"};
    Lista.Buscar_Varias(Fichas, Ubicaciones);
    EXPECT_EQ(Nombres_De(Ubicaciones[0]), TCampos{});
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
    EXPECT_GE(Memoria_Cargada, Tabla.size() - 2000 * 5);
    EXPECT_EQ(Nombres_De(Lista.Buscar("10-07-99")),
              (TCampos{"", "Estado", "Distrito", "Municipio"}));

    Lista.Liberar();
    EXPECT_FALSE(Lista.Cargada());
    EXPECT_EQ(Lista.Entradas(), 0u);
    EXPECT_LT(Lista.Memoria(), Memoria_Cargada / 100);
    EXPECT_EQ(Nombres_De(Lista.Buscar("10-07-99")), TCampos{});
}

TEST_F(Prueba_Geografia, Cargar_Sustituye_La_Tabla_Anterior) {
    Cargar("010203/Viejo/D/M/\n");
    Cargar("040506/Nuevo/D/M/\n");
    EXPECT_EQ(Campos_De(Lista), (std::vector<TCampos>{{"040506", "Nuevo", "D", "M"}}));
    EXPECT_EQ(Nombres_De(Lista.Buscar("01-02-03")), TCampos{});
}

TEST_F(Prueba_Geografia, Fallos_Al_Cargar_Dejan_La_Tabla_Empezada) {
    struct TCaso {
        std::string Ruta;
        std::string Error;
    };
    for (const TCaso& Caso : {
             TCaso{Carpeta.Ruta("Ubica.txt"), "2 File not found"},
             TCaso{Carpeta.Ruta("falta/Ubica.txt"), "3 Invalid filename"},
         }) {
        SCOPED_TRACE(Caso.Ruta);
        TLista_Geografia Nueva;
        EXPECT_EQ(Error_De([&] { Nueva.Cargar(Caso.Ruta); }), Caso.Error);
        EXPECT_TRUE(Nueva.Cargada());
        EXPECT_EQ(Nueva.Entradas(), 0u);
        EXPECT_EQ(Nombres_De(Nueva.Buscar("01-02-03")), TCampos{});
        Nueva.Liberar();
        EXPECT_FALSE(Nueva.Cargada());
    }
}

// Lo que da recorrer la lista entera para cada clave: la última entrada que la lleva.
std::map<std::string, TCampos, std::less<>> Recorrido(const TLista_Geografia& Lista) {
    std::map<std::string, TCampos, std::less<>> Ultimas;
    for (std::size_t Indice = 0; Indice < Lista.Entradas(); ++Indice) {
        const TGeografia Entrada = Lista.Entrada(Indice);
        Ultimas[std::string(Entrada.Codigo)] = {"", std::string(Entrada.Estado),
                                                std::string(Entrada.Distrito),
                                                std::string(Entrada.Municipio)};
    }
    return Ultimas;
}

TEST_F(Prueba_Geografia, Indice_Equivale_Al_Recorrido) {
    struct TForma {
        int Claves;
        int Lineas_Primera_Parte;
        int Lineas_Segunda_Parte;
    };
    // Pocas claves para muchas líneas dan muchos duplicados; muchas claves en la primera
    // parte llenan el índice antes de que crezca con la segunda.
    const TForma Formas[] = {{1, 10, 10}, {8, 30, 500}, {60, 200, 2000}, {3000, 2000, 500}};
    for (const TForma& Forma : Formas) {
        for (const unsigned Semilla : {1u, 2u}) {
            SCOPED_TRACE(std::to_string(Forma.Claves) + " claves, semilla " +
                         std::to_string(Semilla));
            std::mt19937 Azar(Semilla);
            const auto Numero = [&](int Hasta) {
                return std::uniform_int_distribution<int>(0, Hasta - 1)(Azar);
            };
            // "1"+"23"+"4" y "12"+"3"+"4" dan la misma clave, como en el archivo. Algunas no se
            // pueden empaquetar: con letras, o de más de quince cifras.
            std::vector<std::string> Claves{"",
                                            "1a2",
                                            "12345678",
                                            "123456789",
                                            "12345678901234",
                                            "123456789012345",
                                            "1234567890123456"};
            for (int Clave = 0; Clave < Forma.Claves; ++Clave) {
                Claves.push_back(std::to_string(Numero(256)) + std::to_string(Numero(256)) +
                                 std::to_string(Numero(256)));
            }
            const auto Parte_De_Tabla = [&](int Lineas) {
                std::string Texto;
                for (int Linea = 0; Linea < Lineas; ++Linea) {
                    Texto +=
                        Claves[static_cast<std::size_t>(Numero(static_cast<int>(Claves.size())))];
                    for (int Campo = 0, Campos = Numero(5); Campo < Campos; ++Campo) {
                        Texto += "/n" + std::to_string(Numero(1000));
                    }
                    Texto += Numero(2) ? "\r\n" : "\n";
                }
                return Texto;
            };
            TLista_Geografia Tabla;
            Tabla.Interpretar(Parte_De_Tabla(Forma.Lineas_Primera_Parte));
            Tabla.Interpretar(Parte_De_Tabla(Forma.Lineas_Segunda_Parte));
            ASSERT_TRUE(Tabla.Cargada());

            const auto Ultimas = Recorrido(Tabla);
            Claves.push_back("999999999");
            std::vector<std::string> Codigos;
            std::vector<TCampos> Esperados;
            for (const std::string& Clave : Claves) {
                const auto Ultima = Ultimas.find(Clave);
                Esperados.push_back(Ultima == Ultimas.end() ? TCampos{} : Ultima->second);
                // El mismo código con guiones repartidos al azar.
                std::string Codigo;
                for (const char Cifra : Clave) {
                    Codigo += Cifra;
                    if (Numero(3) == 0) {
                        Codigo += '-';
                    }
                }
                ASSERT_EQ(Nombres_De(Tabla.Buscar(Codigo)), Esperados.back()) << Codigo;
                Codigos.push_back(Codigo);
            }
            // Todos de una vez (más que una tanda), y también en otro orden.
            std::vector<std::string_view> Vistas(Codigos.begin(), Codigos.end());
            std::vector<TUbicacion> Ubicaciones(Vistas.size());
            for (int Orden = 0; Orden < 2; ++Orden) {
                Tabla.Buscar_Varias(Vistas, Ubicaciones);
                for (std::size_t Cual = 0; Cual < Vistas.size(); ++Cual) {
                    ASSERT_EQ(Nombres_De(Ubicaciones[Cual]), Esperados[Cual]) << Vistas[Cual];
                }
                std::reverse(Vistas.begin(), Vistas.end());
                std::reverse(Esperados.begin(), Esperados.end());
            }
        }
    }
}

} // namespace
