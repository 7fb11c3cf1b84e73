/*
 * Checks the platform layer through its calls for finding a file whatever the case of its name,
 * locating the running program's folder, reading the thousands separator and turning errno values
 * into numbered errors. Most tests walk a table of rows and name the failing row in the message.
 * Those that need files create them under a TCarpeta_Temporal. LC_NUMERIC belongs to the whole
 * process, so the separator tests change it through TLocale_Numerica, which puts the old value
 * back when it goes out of scope.
 */
#include "Apoyo.h"
#include "Plataforma.h"

#include <cerrno>
#include <clocale>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

TEST(Prueba_Plataforma, Buscar_Archivo) {
    struct TCaso {
        const char* Nombre;
        std::vector<std::string> Archivos;
        std::vector<std::string> Carpetas;
        std::optional<std::string> Encontrado;
    };
    for (const TCaso& Caso : {
             TCaso{"exacto", {"Todo.dat", "TODO.DAT"}, {}, "Todo.dat"},
             TCaso{"en mayúsculas", {"TODO.DAT", "Ubica.txt"}, {}, "TODO.DAT"},
             TCaso{"varios: el menor nombre",
                   {"todo.dat", "toDo.DAT", "TodO.dat", "TODO.dat", "tODO.DAT", "todO.daT",
                    "TOdo.dat", "todo.DAt"},
                   {},
                   "TODO.dat"},
             // El orden de readdir depende del sistema de archivos: otros dos juegos, para que
             // el menor no salga siempre en el mismo lugar.
             TCaso{"varios, otro juego",
                   {"todo.dat", "TODO.DAT", "Todo.DAT", "tODO.dat"},
                   {},
                   "TODO.DAT"},
             TCaso{"varios, un tercer juego",
                   {"TODo.dAt", "tOdo.dat", "todo.dAT", "ToDO.daT", "TOdO.DAT"},
                   {},
                   "TODo.dAt"},
             TCaso{"carpeta con el nombre exacto", {"todo.DAT"}, {"Todo.dat"}, "todo.DAT"},
             TCaso{"solo una carpeta", {}, {"Todo.dat", "TODO.DAT"}, std::nullopt},
             TCaso{"nombres parecidos", {"Todo.dat.bak", "Todo.da", "xTodo.dat"}, {}, std::nullopt},
             TCaso{"carpeta vacía", {}, {}, std::nullopt},
         }) {
        SCOPED_TRACE(Caso.Nombre);
        // A new folder for each row keeps the files of one row from matching in the next.
        TCarpeta_Temporal Carpeta;
        for (const std::string& Archivo : Caso.Archivos) {
            Carpeta.Escribir(Archivo, "x");
        }
        for (const std::string& Subcarpeta : Caso.Carpetas) {
            ASSERT_EQ(::mkdir(Carpeta.Ruta(Subcarpeta).c_str(), 0755), 0);
        }
        const auto Esperado =
            Caso.Encontrado ? std::optional(Carpeta.Ruta(*Caso.Encontrado)) : std::nullopt;
        EXPECT_EQ(Plataforma::Buscar_Archivo(Carpeta.Ruta() + "/", "Todo.dat"), Esperado);
    }
}

// A missing folder gives the same empty result as a folder without matches, not an exception.
TEST(Prueba_Plataforma, Carpeta_Que_No_Existe) {
    TCarpeta_Temporal Carpeta;
    EXPECT_EQ(Plataforma::Buscar_Archivo(Carpeta.Ruta("falta/"), "Todo.dat"), std::nullopt);
}

// Una carpeta absoluta, sin "/" final, que contiene este mismo programa.
TEST(Prueba_Plataforma, Carpeta_Ejecutable) {
    const std::string Carpeta = Plataforma::Carpeta_Ejecutable();
    // Must stop here when empty, since front() and back() are undefined on an empty string.
    ASSERT_FALSE(Carpeta.empty());
    EXPECT_EQ(Carpeta.front(), '/');
    EXPECT_NE(Carpeta.back(), '/');
    EXPECT_TRUE(std::filesystem::is_regular_file(Carpeta + "/" + program_invocation_short_name))
        << Carpeta;
}

// Pone LC_NUMERIC para la prueba y deja la anterior al terminar.
class TLocale_Numerica {
public:
    // Takes the first name the system accepts. A null second argument only queries the locale, and
    // the answer is copied because a later setlocale may overwrite it. A rejected name changes
    // nothing, so if all fail the earlier locale stays in force.
    explicit TLocale_Numerica(std::initializer_list<const char*> Nombres)
        : Anterior(std::setlocale(LC_NUMERIC, nullptr)) {
        for (const char* Nombre : Nombres) {
            if (std::setlocale(LC_NUMERIC, Nombre) != nullptr) {
                Puesta = true;
                return;
            }
        }
    }
    ~TLocale_Numerica() { std::setlocale(LC_NUMERIC, Anterior.c_str()); }
    TLocale_Numerica(const TLocale_Numerica&) = delete;
    TLocale_Numerica& operator=(const TLocale_Numerica&) = delete;

    bool Puesta = false;

private:
    std::string Anterior;
};

TEST(Prueba_Plataforma, Separador_Miles_En_Locale_C) {
    const TLocale_Numerica Locale({"C"});
    ASSERT_TRUE(Locale.Puesta);
    EXPECT_EQ(Plataforma::Separador_Miles(), "");
}

TEST(Prueba_Plataforma, Separador_Miles_En_Locales_Instaladas) {
    struct TCaso {
        std::initializer_list<const char*> Nombres;
        const char* Separador;
    };
    int Probadas = 0;
    for (const TCaso& Caso : {TCaso{{"es_ES.UTF-8", "es_ES.utf8", "es_ES"}, "."},
                              TCaso{{"en_US.UTF-8", "en_US.utf8", "en_US"}, ","},
                              TCaso{{"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"}, "\xE2\x80\xAF"}}) {
        const TLocale_Numerica Locale(Caso.Nombres);
        if (Locale.Puesta) {
            ++Probadas;
            EXPECT_EQ(Plataforma::Separador_Miles(), Caso.Separador) << *Caso.Nombres.begin();
        }
    }
    // With no locale installed nothing was compared, so the test reports a skip instead of a pass.
    if (Probadas == 0) {
        GTEST_SKIP() << "ni es_ES, ni en_US, ni fr_FR están compiladas (LOCPATH o locale -a)";
    }
}

std::string Describir(const TError_Entrada_Salida& Error) {
    return std::to_string(Error.Numero()) + " " + Error.what();
}

// La tabla de errores desde errno, que solo existe en POSIX.
TEST(Prueba_Plataforma, Traduccion_De_Errno) {
    TCarpeta_Temporal Carpeta;
    const std::string En_Carpeta = Carpeta.Ruta("Todo.dat");
    const std::string Sin_Carpeta = Carpeta.Ruta("falta/Todo.dat");
    struct TCaso {
        int Errno;
        std::string Ruta;
        std::string Esperado;
    };
    for (const TCaso& Caso : {
             TCaso{ENOENT, En_Carpeta, "2 File not found"},
             TCaso{ENOENT, "Todo.dat", "2 File not found"},
             TCaso{ENOENT, "/Todo.dat", "2 File not found"},
             TCaso{ENOENT, Sin_Carpeta, "3 Invalid filename"},
             TCaso{ENOTDIR, En_Carpeta, "3 Invalid filename"},
             TCaso{EMFILE, En_Carpeta, "4 Too many open files"},
             TCaso{ENFILE, En_Carpeta, "4 Too many open files"},
             TCaso{EACCES, En_Carpeta, "5 File access denied"},
             TCaso{EPERM, En_Carpeta, "5 File access denied"},
             TCaso{EROFS, En_Carpeta, "5 File access denied"},
             TCaso{EBUSY, En_Carpeta,
                   std::to_string(EBUSY) + " I/O error " + std::to_string(EBUSY)},
             // EIO vale 5 como el acceso denegado, pero su texto es el genérico.
             TCaso{EIO, En_Carpeta, std::to_string(EIO) + " I/O error " + std::to_string(EIO)},
         }) {
        SCOPED_TRACE(std::to_string(Caso.Errno) + " " + Caso.Ruta);
        EXPECT_EQ(Describir(TError_Entrada_Salida::De_Apertura(Caso.Errno, Caso.Ruta)),
                  Caso.Esperado);
        // De_Errno gets no path, so it cannot tell that the folder is missing; that row is left
        // out.
        if (Caso.Ruta != Sin_Carpeta) {
            EXPECT_EQ(Describir(TError_Entrada_Salida::De_Errno(Caso.Errno)), Caso.Esperado);
        }
    }
}

} // namespace
