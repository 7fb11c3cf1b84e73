// La tabla geográfica ante lo que solo se prepara en POSIX: una FIFO con el nombre de la tabla y
// lecturas del sistema cortas o fallidas (pread interceptada).
#include "Alarma.h"
#include "Apoyo_Geografia.h"
#include "Lecturas_Cortas.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <sys/stat.h>

namespace {

TEST_F(Prueba_Geografia, Lo_Que_No_Es_Un_Archivo_Regular_No_Existe) {
    ASSERT_EQ(::mkdir(Carpeta.Ruta("carpeta").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(Carpeta.Ruta("tuberia").c_str(), 0600), 0) << std::strerror(errno);
    struct TCaso {
        std::string Ruta;
        std::string Error;
    };
    for (const TCaso& Caso : {
             TCaso{Carpeta.Ruta("Ubica.txt"), "2 File not found"},
             TCaso{Carpeta.Ruta("falta/Ubica.txt"), "3 Invalid filename"},
             TCaso{Carpeta.Ruta("carpeta"), "2 File not found"},
             // Sin nadie que escriba en ella, abrirla no se queda esperando.
             TCaso{Carpeta.Ruta("tuberia"), "2 File not found"},
         }) {
        SCOPED_TRACE(Caso.Ruta);
        const TAlarma Alarma(10);
        TLista_Geografia Nueva;
        EXPECT_EQ(Error_De([&] { Nueva.Cargar(Caso.Ruta); }), Caso.Error);
        EXPECT_TRUE(Nueva.Cargada());
        EXPECT_EQ(Nueva.Entradas(), 0u);
        EXPECT_EQ(Nombres_De(Nueva.Buscar("01-02-03")), TCampos{});
        Nueva.Liberar();
        EXPECT_FALSE(Nueva.Cargada());
    }
}

// Una tabla con líneas más largas que un bloque, CRLF y claves repetidas.
std::string Tabla_Variada() {
    std::mt19937 Azar(17);
    std::string Tabla;
    for (int Linea = 0; Linea < 3000; ++Linea) {
        const int Clave = std::uniform_int_distribution<int>(0, 999)(Azar);
        Tabla += std::to_string(100000 + Clave) + "/E" + std::to_string(Linea) + "/" +
                 std::string(Linea % 97 == 0 ? 3000 : Linea % 7, 'd') + "/M/" +
                 (Linea % 2 ? "\r\n" : "\n");
    }
    return Tabla;
}

// Aunque el sistema dé las lecturas de unos pocos bytes, la tabla sale igual.
TEST_F(Prueba_Geografia, Lecturas_Cortas_Dan_La_Misma_Tabla) {
    const std::string Tabla = Tabla_Variada();
    const std::vector<TCampos> Esperadas = Guardadas_Referencia(Entradas_Referencia(Tabla));
    const std::string Ruta = Carpeta.Escribir("Ubica.txt", Tabla);
    for (const std::uint32_t Semilla : {1u, 2u}) {
        TLista_Geografia Tabla_Leida(1024);
        {
            const TLecturas_Cortas Cortas(Semilla);
            Tabla_Leida.Cargar(Ruta);
            EXPECT_GT(Cortas.Lecturas(), Tabla.size() / 7);
        }
        EXPECT_EQ(Tabla_Leida.Entradas(), 3000u);
        EXPECT_EQ(Guardadas_De(Tabla_Leida), Esperadas);
    }
}

// Un fallo de lectura a media tabla sale como error, y la tabla se queda con las líneas leídas.
TEST_F(Prueba_Geografia, Fallo_De_Lectura_Deja_La_Tabla_Empezada) {
    const std::string Tabla = Tabla_Variada();
    const std::string Ruta = Carpeta.Escribir("Ubica.txt", Tabla);
    TLista_Geografia Tabla_Leida(1024);
    {
        const TLecturas_Cortas Cortas(3, Tabla.size() / 4 / 4);
        EXPECT_EQ(Error_De([&] { Tabla_Leida.Cargar(Ruta); }),
                  std::to_string(EIO) + " I/O error " + std::to_string(EIO));
    }
    EXPECT_TRUE(Tabla_Leida.Cargada());
    const std::uint64_t Leidas = Tabla_Leida.Entradas();
    EXPECT_GT(Leidas, 0u);
    EXPECT_LT(Leidas, 3000u);
    std::vector<TCampos> Entradas = Entradas_Referencia(Tabla);
    Entradas.resize(Leidas);
    EXPECT_EQ(Guardadas_De(Tabla_Leida), Guardadas_Referencia(Entradas));
}

} // namespace
