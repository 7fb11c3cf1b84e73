#include "Apoyo.h"
#include "Archivo_Fichas.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Held in 64 bits because it is multiplied by the record size: 2147483647 * 8 = 17179869176 does
// not fit in 32.
constexpr std::int64_t Maximo_Fichas = std::numeric_limits<std::int32_t>::max();

// El número de cédula de la ficha Indice en los archivos de estas pruebas.
std::int32_t Numero_De(std::int32_t Indice) {
    // Each index has its own number and none gives 0, which is what a blank ficha holds: ficha 20
    // has 1140.
    return 1000 + 7 * Indice;
}

class Prueba_Archivo_Fichas : public ::testing::Test {
protected:
    // Todo.dat con Cantidad fichas de números crecientes, seguidas de Cola.
    std::string Crear(std::int32_t Cantidad, std::string_view Cola = "") {
        std::string Contenido;
        for (std::int32_t Indice = 0; Indice < Cantidad; ++Indice) {
            // The first code byte wraps after 255; it is the number that identifies the ficha.
            Contenido +=
                Bytes_De_Ficha(static_cast<std::uint8_t>(Indice), 2, 3, 0, Numero_De(Indice));
        }
        Contenido += Cola;
        return Carpeta.Escribir("Todo.dat", Contenido);
    }

    // Un archivo disperso del tamaño de Fichas registros, sin datos escritos.
    std::string Crear_Disperso(std::int64_t Fichas) {
        const std::string Ruta = Carpeta.Escribir("Todo.dat", "");
        std::error_code Error;
        // Growing the file leaves it reading as zeros. The failure is kept in Error_Disperso
        // instead of thrown, so that the test can be skipped where the file system does not allow
        // that size.
        std::filesystem::resize_file(Ruta_Sistema(Ruta),
                                     static_cast<std::uintmax_t>(Fichas * Bytes_Ficha), Error);
        Error_Disperso = Error ? Error.message() : "";
        return Ruta;
    }

    // Reads from the current position, which each Leer moves forward by one.
    std::vector<std::int32_t> Leer_Numeros(int Cantidad) {
        std::vector<std::int32_t> Numeros;
        for (int Vez = 0; Vez < Cantidad; ++Vez) {
            Numeros.push_back(Archivo.Leer().Numero);
        }
        return Numeros;
    }

    static std::vector<std::int32_t> Numeros_Esperados(std::int32_t Desde, int Cantidad) {
        std::vector<std::int32_t> Numeros;
        for (int Vez = 0; Vez < Cantidad; ++Vez) {
            Numeros.push_back(Numero_De(Desde + Vez));
        }
        return Numeros;
    }

    TCarpeta_Temporal Carpeta;
    // Declared after Carpeta so that it is destroyed first, releasing its descriptor while the
    // folder still exists.
    TArchivo_Fichas Archivo;
    std::string Error_Disperso;
};

TEST_F(Prueba_Archivo_Fichas, Cuenta_Solo_Registros_Completos) {
    struct TCaso {
        std::int32_t Fichas;
        std::string Cola;
    };
    // Tails go up to 7 bytes, the longest that does not complete a record: 20 fichas + 7 bytes are
    // 167 bytes and still count as 20.
    for (const TCaso& Caso : {TCaso{0, ""}, TCaso{0, "abc"}, TCaso{1, ""}, TCaso{7, "abc"},
                              TCaso{20, ""}, TCaso{20, "1234567"}}) {
        SCOPED_TRACE(std::to_string(Caso.Fichas) + " fichas + " + std::to_string(Caso.Cola.size()) +
                     " bytes");
        Archivo.Abrir(Crear(Caso.Fichas, Caso.Cola));
        EXPECT_EQ(Archivo.Contar(), Caso.Fichas);
        if (Caso.Fichas > 0) {
            Archivo.Situar(Caso.Fichas - 1);
            EXPECT_EQ(Archivo.Leer().Numero, Numero_De(Caso.Fichas - 1));
        }
        // Los bytes de un registro incompleto no se leen nunca.
        Archivo.Situar(Caso.Fichas);
        EXPECT_EQ(Error_De([&] { Archivo.Leer(); }), "100 Read beyond end of file");
        Archivo.Cerrar();
    }
}

TEST_F(Prueba_Archivo_Fichas, Abre_En_La_Ficha_Cero_Y_Decodifica) {
    // 0xFF and -5 tell the unsigned reserved byte from the signed number, and the four different
    // bytes of 0x12345678 would reveal a wrong byte order.
    Carpeta.Escribir("Todo.dat", Bytes_De_Ficha(1, 2, 3, 0xFF, -5) +
                                     Bytes_De_Ficha(100, 5, 255, 0, 0x12345678));
    Archivo.Abrir(Carpeta.Ruta("Todo.dat"));
    const TFicha Primera = Archivo.Leer();
    EXPECT_EQ(Primera.Codigo, (std::array<std::uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(Primera.Reservado, 0xFF);
    EXPECT_EQ(Primera.Numero, -5);
    const TFicha Segunda = Archivo.Leer();
    EXPECT_EQ(Segunda.Codigo, (std::array<std::uint8_t, 3>{100, 5, 255}));
    EXPECT_EQ(Segunda.Numero, 0x12345678);
}

TEST_F(Prueba_Archivo_Fichas, Una_Pagina_Tras_Situar_Cuesta_Una_Lectura) {
    Archivo.Abrir(Crear(45));
    Archivo.Situar(3);
    // Each system read brings up to 20 fichas: 3 to 22 come in the first and 23 to 42 in the
    // second, though only 25 are delivered and counted.
    EXPECT_EQ(Leer_Numeros(25), Numeros_Esperados(3, 25));
    EXPECT_EQ(Archivo.Fichas_Leidas(), 25);
    EXPECT_EQ(Archivo.Lecturas_Sistema(), 2);

    // Situar descarta lo anticipado aunque la ficha pedida estuviera en él.
    Archivo.Situar(25);
    EXPECT_EQ(Leer_Numeros(20), Numeros_Esperados(25, 20));
    EXPECT_EQ(Archivo.Lecturas_Sistema(), 3);

    // Una página que cruza el final se lee entera en una lectura y luego falla.
    Archivo.Situar(40);
    // The fourth read brings the 5 fichas left, 40 to 44. The failing Leer makes the fifth, which
    // finds the end, and adds nothing to the fichas read: 25 + 20 + 5 = 50.
    EXPECT_EQ(Leer_Numeros(5), Numeros_Esperados(40, 5));
    EXPECT_EQ(Error_De([&] { Archivo.Leer(); }), "100 Read beyond end of file");
    EXPECT_EQ(Archivo.Lecturas_Sistema(), 5);
    EXPECT_EQ(Archivo.Fichas_Leidas(), 50);

    // Los contadores vuelven a cero al abrir.
    Archivo.Abrir(Carpeta.Ruta("Todo.dat"));
    EXPECT_EQ(Archivo.Fichas_Leidas(), 0);
    EXPECT_EQ(Archivo.Lecturas_Sistema(), 0);
}

// Un tramo lee sus fichas con una sola llamada, las entrega sin otra y las cuenta como leídas;
// la posición de Leer no cambia. Donde acaba el archivo, guarda las que hay.
TEST_F(Prueba_Archivo_Fichas, Un_Tramo_Se_Lee_De_Una_Vez) {
    Archivo.Abrir(Crear(45));
    Archivo.Situar(5);
    TTramo_Fichas Tramo(Archivo, TTramo_Fichas::Capacidad_Maxima);
    EXPECT_FALSE(Tramo.Contiene(0, 1)) << "vacío al crearse";

    // Covers fichas 10 to 39. Contiene asks for the whole range, so 16 fichas from 25 do not fit,
    // since the last would be 40.
    Tramo.Llenar(10, 30);
    EXPECT_EQ(Archivo.Lecturas_Sistema(), 1);
    EXPECT_TRUE(Tramo.Contiene(10, 30));
    EXPECT_TRUE(Tramo.Contiene(39, 1));
    EXPECT_FALSE(Tramo.Contiene(9, 1));
    EXPECT_FALSE(Tramo.Contiene(40, 1));
    EXPECT_FALSE(Tramo.Contiene(25, 16));
    // Out of order, since a block serves any ficha it holds without moving.
    for (const std::int32_t Indice : {39, 10, 24}) {
        EXPECT_EQ(Tramo.Leer(Indice).Numero, Numero_De(Indice)) << Indice;
    }
    EXPECT_EQ(Archivo.Fichas_Leidas(), 3);
    EXPECT_EQ(Archivo.Lecturas_Sistema(), 1);
    EXPECT_EQ(Archivo.Leer().Numero, Numero_De(5));

    // Asks for 40 to 69, but the file ends at 44: only 5 remain in the block, with no error.
    Tramo.Llenar(40, 30);
    EXPECT_TRUE(Tramo.Contiene(40, 5));
    EXPECT_FALSE(Tramo.Contiene(40, 6));
    EXPECT_EQ(Tramo.Leer(44).Numero, Numero_De(44));
    // Starting right at the end is not an error either; the block is left empty.
    Tramo.Llenar(45, 10);
    EXPECT_FALSE(Tramo.Contiene(45, 1));
    EXPECT_FALSE(Tramo.Contiene(44, 1)) << "cada Llenar olvida el tramo anterior";
}

TEST_F(Prueba_Archivo_Fichas, La_Capacidad_Limita_Lo_Que_Lee_El_Tramo) {
    Archivo.Abrir(Crear(45));
    constexpr std::int32_t Maxima = TTramo_Fichas::Capacidad_Maxima;
    // The capacity is clamped between 0 and Capacidad_Maxima, so a negative request gives 0.
    for (const auto& [Pedida, Capacidad] :
         {std::pair{5, 5}, std::pair{0, 0}, std::pair{-3, 0}, std::pair{Maxima + 1, Maxima}}) {
        EXPECT_EQ(TTramo_Fichas(Archivo, Pedida).Capacidad(), Capacidad) << Pedida;
    }
    TTramo_Fichas Tramo(Archivo, 5);
    // A request above the capacity is cut, not rejected: of the 20 fichas only 0 to 4 are kept.
    Tramo.Llenar(0, 20);
    EXPECT_TRUE(Tramo.Contiene(0, 5));
    EXPECT_FALSE(Tramo.Contiene(5, 1));
}

TEST_F(Prueba_Archivo_Fichas, Archivo_De_Una_Pagina_O_Menos) {
    // Exactly one read-ahead and less than one: in both cases a single read is enough until the
    // end is reached.
    for (const std::int32_t Fichas : {20, 7}) {
        SCOPED_TRACE(std::to_string(Fichas) + " fichas");
        Archivo.Abrir(Crear(Fichas));
        Archivo.Situar(0);
        EXPECT_EQ(Leer_Numeros(Fichas), Numeros_Esperados(0, Fichas));
        EXPECT_EQ(Archivo.Lecturas_Sistema(), 1);
        EXPECT_EQ(Error_De([&] { Archivo.Leer(); }), "100 Read beyond end of file");
        Archivo.Cerrar();
    }
}

TEST_F(Prueba_Archivo_Fichas, Archivo_Acortado_Mientras_Esta_Abierto) {
    const std::string Ruta = Crear(40);
    Archivo.Abrir(Ruta);
    Archivo.Situar(30);
    // This read also brings fichas 31 to 39 into memory, which must not be served once the file is
    // cut.
    EXPECT_EQ(Archivo.Leer().Numero, Numero_De(30));

    // Leaves 85 bytes, 10 fichas and an incomplete one. Contar sees the new size without
    // reopening.
    std::filesystem::resize_file(Ruta_Sistema(Ruta), 10 * Bytes_Ficha + 5);
    EXPECT_EQ(Archivo.Contar(), 10);
    // Situar accepts a position beyond the end; it is the next Leer that fails.
    Archivo.Situar(30);
    EXPECT_EQ(Error_De([&] { Archivo.Leer(); }), "100 Read beyond end of file");
    Archivo.Situar(9);
    EXPECT_EQ(Archivo.Leer().Numero, Numero_De(9));
    EXPECT_EQ(Error_De([&] { Archivo.Leer(); }), "100 Read beyond end of file");
}

// Tras una lectura que falla, ni Leer ni un tramo dan las fichas que tenían de antes: Leer
// vuelve a pedirlas al archivo, y el tramo queda vacío.
TEST_F(Prueba_Archivo_Fichas, Tras_Un_Fallo_No_Quedan_Fichas_Viejas) {
    const std::string Ruta = Crear(30);
    Archivo.Abrir(Ruta);
    // Uses up exactly what the first read brought, so the next Leer has to go to the file.
    EXPECT_EQ(Leer_Numeros(20), Numeros_Esperados(0, 20));
    std::filesystem::resize_file(Ruta_Sistema(Ruta), 20 * Bytes_Ficha);
    EXPECT_EQ(Error_De([&] { Archivo.Leer(); }), "100 Read beyond end of file");
    // Repeated because the first failure must not leave the old fichas available to the second
    // call.
    EXPECT_EQ(Error_De([&] { Archivo.Leer(); }), "100 Read beyond end of file");
    // The regrown part reads as zeros, so an old ficha would be noticed by its number, 1140
    // instead of 0.
    std::filesystem::resize_file(Ruta_Sistema(Ruta), 30 * Bytes_Ficha);
    EXPECT_EQ(Archivo.Leer().Numero, 0) << "la ficha 20, ahora en blanco";

    TTramo_Fichas Tramo(Archivo, 10);
    Tramo.Llenar(0, 10);
    ASSERT_TRUE(Tramo.Contiene(0, 10));
    Archivo.Cerrar();
    // The block was full before this failure, and a failed Llenar must empty it rather than leave
    // its previous contents.
    EXPECT_EQ(Error_De([&] { Tramo.Llenar(0, 10); }), "103 I/O error 103");
    EXPECT_FALSE(Tramo.Contiene(0, 1));
}

TEST_F(Prueba_Archivo_Fichas, Fallos_Al_Abrir) {
    const std::string Regular = Carpeta.Escribir("regular", "x");
    const std::string Valido = Carpeta.Escribir("valido.dat", std::string(3 * Bytes_Ficha, '\0'));
    ASSERT_TRUE(std::filesystem::create_directory(Ruta_Sistema(Carpeta.Ruta("carpeta"))));
    struct TCaso {
        std::string Ruta;
        std::string Error;
    };
    for (const TCaso& Caso : {
             // A missing last name gives error 2; when what fails is an earlier part of the path,
             // missing or not a folder, the error is 3.
             TCaso{Carpeta.Ruta("Todo.dat"), "2 File not found"},
             TCaso{Carpeta.Ruta("no_existe/Todo.dat"), "3 Invalid filename"},
             TCaso{Regular + "/Todo.dat", "3 Invalid filename"},
             // Lo que no es un archivo regular cuenta como que no existe.
             TCaso{Carpeta.Ruta("carpeta"), "2 File not found"},
         }) {
        SCOPED_TRACE(Caso.Ruta);
        EXPECT_EQ(Error_De([&] { Archivo.Abrir(Caso.Ruta); }), Caso.Error);
        EXPECT_FALSE(Archivo.Abierto());
        // Abierto sobre otro, tampoco queda abierto en el de antes.
        Archivo.Abrir(Valido);
        EXPECT_EQ(Error_De([&] { Archivo.Abrir(Caso.Ruta); }), Caso.Error);
        EXPECT_FALSE(Archivo.Abierto());
        EXPECT_EQ(Error_De([&] { Archivo.Leer(); }), "103 I/O error 103");
    }
}

TEST_F(Prueba_Archivo_Fichas, Operaciones_Con_El_Archivo_Cerrado) {
    const std::string Ruta = Crear(3);
    const std::pair<const char*, std::function<void()>> Operaciones[] = {
        {"Contar", [&] { Archivo.Contar(); }},
        {"Situar", [&] { Archivo.Situar(0); }},
        {"Leer", [&] { Archivo.Leer(); }},
        {"Cerrar", [&] { Archivo.Cerrar(); }},
        {"Llenar un tramo", [&] { TTramo_Fichas(Archivo, 10).Llenar(0, 3); }},
    };
    // The second round closes after one Leer, with fichas 1 and 2 already read ahead: Leer must
    // fail all the same. Cerrar on a closed file is also an error.
    for (const bool Abierto_Antes : {false, true}) {
        if (Abierto_Antes) {
            Archivo.Abrir(Ruta);
            Archivo.Leer();
            Archivo.Cerrar();
        }
        for (const auto& [Nombre, Operacion] : Operaciones) {
            SCOPED_TRACE(std::string(Nombre) + (Abierto_Antes ? " tras cerrar" : " sin abrir"));
            EXPECT_EQ(Error_De(Operacion), "103 I/O error 103");
        }
    }
}

TEST_F(Prueba_Archivo_Fichas, Situar_En_Posicion_Negativa) {
    Archivo.Abrir(Crear(3));
    for (const std::int32_t Indice : {-1, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_EQ(Error_De([&] { Archivo.Situar(Indice); }), "131 I/O error 131") << Indice;
    }
    // La posición sigue donde estaba.
    EXPECT_EQ(Archivo.Leer().Numero, Numero_De(0));
}

TEST_F(Prueba_Archivo_Fichas, Abre_Exactamente_Int32_Max_Fichas) {
    const std::string Ruta = Crear_Disperso(Maximo_Fichas);
    if (!Error_Disperso.empty()) {
        GTEST_SKIP() << "el sistema de archivos no admite un archivo disperso de 16 GiB: "
                     << Error_Disperso;
    }
    // La última ficha, más allá de los 16 GiB, con datos propios.
    const std::string Ultima = Bytes_De_Ficha(9, 8, 7, 0, 123456789);
    // The offset, 2147483646 * 8 = 17179869168, needs 64 bits; a truncated one would write the
    // ficha elsewhere.
    Escribir_En(Ruta, (Maximo_Fichas - 1) * 8, Ultima);

    Archivo.Abrir(Ruta);
    EXPECT_EQ(Archivo.Contar(), std::numeric_limits<std::int32_t>::max());
    // The last valid index is one less than the count. After reading it the position is the int32
    // maximum, and the next Leer has to report the end of the file.
    Archivo.Situar(std::numeric_limits<std::int32_t>::max() - 1);
    const TFicha Ficha = Archivo.Leer();
    EXPECT_EQ(Ficha.Codigo, (std::array<std::uint8_t, 3>{9, 8, 7}));
    EXPECT_EQ(Ficha.Numero, 123456789);
    EXPECT_EQ(Error_De([&] { Archivo.Leer(); }), "100 Read beyond end of file");
}

} // namespace
