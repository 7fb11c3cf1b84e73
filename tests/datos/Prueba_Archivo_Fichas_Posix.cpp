// Lo que solo se prepara o se mira con las herramientas de POSIX: límite de descriptores
// (RLIMIT_NOFILE), permisos de un usuario sin privilegios, un dispositivo, una FIFO y los
// descriptores abiertos (/proc/self/fd).
#include "Alarma.h"
#include "Apoyo.h"
#include "Apoyo_Posix.h"
#include "Archivo_Fichas.h"
#include "Lecturas_Cortas.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Prueba_Archivo_Fichas_Posix : public ::testing::Test {
protected:
    // Todo.dat con Cantidad fichas.
    std::string Crear(std::int32_t Cantidad) {
        std::string Contenido;
        for (std::int32_t Indice = 0; Indice < Cantidad; ++Indice) {
            Contenido += Bytes_De_Ficha(1, 2, 3, 0, 1000 + Indice);
        }
        return Carpeta.Escribir("Todo.dat", Contenido);
    }

    TCarpeta_Temporal Carpeta;
};

// Sin nadie que escriba en una FIFO, abrirla sin más esperaría para siempre.
TEST_F(Prueba_Archivo_Fichas_Posix, Un_Dispositivo_O_Una_FIFO_Cuentan_Como_Que_No_Existen) {
    ASSERT_EQ(::mkfifo(Carpeta.Ruta("fifo").c_str(), 0600), 0) << std::strerror(errno);
    for (const std::string& Ruta : {std::string("/dev/null"), Carpeta.Ruta("fifo")}) {
        SCOPED_TRACE(Ruta);
        const TAlarma Alarma(10);
        TArchivo_Fichas Archivo;
        EXPECT_EQ(Error_De([&] { Archivo.Abrir(Ruta); }), "2 File not found");
        EXPECT_FALSE(Archivo.Abierto());
    }
}

// Una lectura que falla a medias (tras dos lecturas cortas) no deja fichas de antes: cada Leer
// que sigue vuelve a pedir la suya al archivo.
TEST_F(Prueba_Archivo_Fichas_Posix, Tras_Un_Error_De_Lectura_No_Quedan_Fichas_Viejas) {
    TArchivo_Fichas Archivo;
    Archivo.Abrir(Crear(40));
    for (int Indice = 0; Indice < 20; ++Indice) {
        ASSERT_EQ(Archivo.Leer().Numero, 1000 + Indice);
    }
    const std::string Error_Eio = std::to_string(EIO) + " I/O error " + std::to_string(EIO);
    {
        const TLecturas_Cortas Cortas(1, 3);
        EXPECT_EQ(Error_De([&] { Archivo.Leer(); }), Error_Eio);
        EXPECT_EQ(Error_De([&] { Archivo.Leer(); }), Error_Eio);
    }
    EXPECT_EQ(Archivo.Leer().Numero, 1000 + 20);
}

TEST_F(Prueba_Archivo_Fichas_Posix, Demasiados_Archivos_Abiertos) {
    const std::string Ruta = Crear(3);
    const std::string Resultado = En_Proceso_Hijo([&] {
        // La primera excepción de un tipo puede necesitar un descriptor (la comprobación de
        // tipos de UndefinedBehaviorSanitizer abre una tubería): se lanza una antes.
        Error_De([] { throw TError_Entrada_Salida(TError_Entrada_Salida::Demasiados_Archivos); });
        // El menor descriptor libre tiene ocupados todos los de debajo: con ese límite,
        // la próxima apertura ya no cabe.
        const int Libre = ::open("/dev/null", O_RDONLY);
        if (Libre < 0) {
            return std::string("/dev/null: ") + std::strerror(errno);
        }
        ::close(Libre);
        const rlimit Limite{static_cast<rlim_t>(Libre), static_cast<rlim_t>(Libre)};
        if (::setrlimit(RLIMIT_NOFILE, &Limite) != 0) {
            return std::string("setrlimit: ") + std::strerror(errno);
        }
        TArchivo_Fichas En_Hijo;
        return Error_De([&] { En_Hijo.Abrir(Ruta); });
    });
    EXPECT_EQ(Resultado, "4 Too many open files");
}

TEST_F(Prueba_Archivo_Fichas_Posix, Acceso_Denegado) {
    Carpeta.Escribir("Legible.dat", Bytes_De_Ficha(1, 2, 3, 0, 1000));
    ASSERT_EQ(::chmod(Crear(3).c_str(), 0), 0);
    // La carpeta temporal se crea solo para su dueño; el usuario sin privilegios ha de poder
    // entrar en ella para que lo que falle sea el permiso del archivo.
    ASSERT_EQ(::chmod(Carpeta.Ruta().c_str(), 0711), 0);
    const std::string Resultado = En_Proceso_Hijo([&] {
        // Los permisos no detienen a root: el hijo se queda sin privilegios. Entra antes en la
        // carpeta y abre por el nombre: no ha de poder llegar a ella desde la raíz (la carpeta
        // temporal del sistema puede ser solo de root).
        if (::chdir(Carpeta.Ruta().c_str()) != 0) {
            return std::string("chdir: ") + std::strerror(errno);
        }
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            return std::string("sin privilegios imposible: ") + std::strerror(errno);
        }
        TArchivo_Fichas En_Hijo;
        return Error_De([&] { En_Hijo.Abrir("Legible.dat"); }) + ", " +
               Error_De([&] { En_Hijo.Abrir("Todo.dat"); });
    });
    if (Resultado.starts_with("sin privilegios imposible")) {
        GTEST_SKIP() << Resultado;
    }
    EXPECT_EQ(Resultado, "sin error, 5 File access denied");
}

TEST_F(Prueba_Archivo_Fichas_Posix, Cerrar_Y_Destruir_Liberan_El_Descriptor) {
    const std::string Ruta = Crear(3);
    const int Antes = Descriptores_Abiertos();
    TArchivo_Fichas Archivo;
    Archivo.Abrir(Ruta);
    EXPECT_TRUE(Archivo.Abierto());
    // Abrir de nuevo cierra antes el anterior.
    Archivo.Abrir(Ruta);
    EXPECT_EQ(Descriptores_Abiertos(), Antes + 1);
    Archivo.Cerrar();
    EXPECT_FALSE(Archivo.Abierto());
    {
        TArchivo_Fichas Temporal;
        Temporal.Abrir(Ruta);
        EXPECT_EQ(Descriptores_Abiertos(), Antes + 1);
    }
    EXPECT_EQ(Descriptores_Abiertos(), Antes);
}

TEST_F(Prueba_Archivo_Fichas_Posix, Rechaza_Mas_De_Int32_Max_Fichas_Sin_Quedar_Abierto) {
    const std::string Ruta = Carpeta.Escribir("Todo.dat", "");
    if (::truncate(Ruta.c_str(), (std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) *
                                     Bytes_Ficha) != 0) {
        GTEST_SKIP() << "el sistema de archivos no admite un archivo disperso de 16 GiB: "
                     << std::strerror(errno);
    }
    const int Antes = Descriptores_Abiertos();
    TArchivo_Fichas Archivo;
    EXPECT_EQ(Error_De([&] { Archivo.Abrir(Ruta); }),
              std::to_string(EFBIG) + " File too large: more than 2147483647 records");
    EXPECT_FALSE(Archivo.Abierto());
    EXPECT_EQ(Descriptores_Abiertos(), Antes);
}

} // namespace
