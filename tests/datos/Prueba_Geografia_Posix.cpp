// Ubica.txt en lo que solo existe en POSIX: una FIFO y una carpeta que se abre como archivo.
#include "Apoyo.h"
#include "Geografia.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class Prueba_Geografia_Posix : public ::testing::Test {
protected:
    TCarpeta_Temporal Carpeta;
    TLista_Geografia Lista;
};

// Sin tamaño conocido de antemano (una tubería), la lectura va agrandando el búfer.
TEST_F(Prueba_Geografia_Posix, Cargar_Desde_Una_Tuberia) {
    std::string Tabla;
    for (int Linea = 0; Linea < 20000; ++Linea) {
        Tabla +=
            std::to_string(100000 + Linea) + "/Estado/Distrito/M" + std::to_string(Linea) + "/\n";
    }
    const std::string Ruta = Carpeta.Ruta("Ubica.txt");
    ASSERT_EQ(::mkfifo(Ruta.c_str(), 0600), 0) << std::strerror(errno);
    const pid_t Escritor = ::fork();
    ASSERT_GE(Escritor, 0);
    if (Escritor == 0) {
        const int Descriptor = ::open(Ruta.c_str(), O_WRONLY);
        for (std::size_t Escritos = 0; Descriptor >= 0 && Escritos < Tabla.size();) {
            const ssize_t Trozo =
                ::write(Descriptor, Tabla.data() + Escritos, Tabla.size() - Escritos);
            if (Trozo <= 0) {
                ::_exit(1);
            }
            Escritos += static_cast<std::size_t>(Trozo);
        }
        ::_exit(Descriptor >= 0 ? 0 : 1);
    }
    const std::string Error = Error_De([&] { Lista.Cargar(Ruta); });
    if (Error != "sin error") {
        ::kill(Escritor, SIGKILL);
    }
    int Estado = 0;
    ::waitpid(Escritor, &Estado, 0);
    ASSERT_EQ(Error, "sin error");
    EXPECT_EQ(Lista.Entradas(), 20000u);
    const TUbicacion Ultima = Lista.Buscar("11-99-99");
    EXPECT_EQ(Ultima.Estado, "Estado");
    EXPECT_EQ(Ultima.Distrito, "Distrito");
    EXPECT_EQ(Ultima.Municipio, "M19999");
}

// Una carpeta se abre, pero leerla falla: la tabla queda cargada y vacía.
TEST_F(Prueba_Geografia_Posix, Una_Carpeta_Se_Abre_Pero_Leerla_Falla) {
    ASSERT_EQ(::mkdir((Carpeta.Ruta("carpeta")).c_str(), 0755), 0);
    EXPECT_EQ(Error_De([&] { Lista.Cargar(Carpeta.Ruta("carpeta")); }),
              std::to_string(EISDIR) + " I/O error " + std::to_string(EISDIR));
    EXPECT_TRUE(Lista.Cargada());
    EXPECT_EQ(Lista.Entradas(), 0u);
}

} // namespace
