/*
 * Exercises the POSIX side of the platform layer: opening, reading and closing data files, looking
 * up files and folders, the program name, the thousands separator and the translation of errno.
 * Besides asking the objects for their state, the file tests look at the process's real
 * descriptors, through Banderas_Sobre and Descriptores_Abiertos, to catch leaks. Environment
 * variables and LC_NUMERIC are shared by the whole process, so TVariable_Entorno and
 * TLocale_Numerica change them for one scope and restore them in their destructors. Most tests are
 * tables of rows, each row naming its input and the expected result.
 */
#include "Alarma.h"
#include "Apoyo.h"
#include "Apoyo_Posix.h"
#include "Errores_Posix.h"
#include "Plataforma.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Las banderas de estado (F_GETFL) y de descriptor (F_GETFD) del descriptor de este proceso
// abierto sobre Ruta, si lo hay.
std::optional<std::pair<int, int>> Banderas_Sobre(const std::string& Ruta) {
    // The links in /proc/self/fd show resolved paths, so Ruta has to be resolved too or a symbolic
    // link along the way would prevent the match. canonical throws if the file does not exist.
    const fs::path Canonica = fs::canonical(Ruta);
    for (const auto& Elemento : fs::directory_iterator("/proc/self/fd")) {
        std::error_code Error;
        // With an error_code a link that cannot be read yields an empty path, which matches
        // nothing, so the loop goes on instead of throwing.
        if (fs::read_symlink(Elemento.path(), Error) == Canonica) {
            // Each entry in this folder is named after its descriptor number.
            const int Descriptor = std::stoi(Elemento.path().filename().string());
            return std::pair{::fcntl(Descriptor, F_GETFL), ::fcntl(Descriptor, F_GETFD)};
        }
    }
    return std::nullopt;
}

TEST(Prueba_Plataforma, Abre_Solo_Para_Leer_Con_Lecturas_Que_Esperan) {
    TCarpeta_Temporal Carpeta;
    const std::string Ruta = Carpeta.Escribir("Todo.dat", "abc");
    Plataforma::TArchivo_Datos Archivo;
    Archivo.Abrir(Ruta);

    const auto Banderas = Banderas_Sobre(Ruta);
    ASSERT_TRUE(Banderas);
    // The access mode is a field, not a single bit, and O_RDONLY is 0 on Linux, so it must be
    // masked and compared instead of tested with a plain AND.
    EXPECT_EQ(Banderas->first & O_ACCMODE, O_RDONLY);
    EXPECT_EQ(Banderas->first & O_NONBLOCK, 0) << "sin espera solo mientras se abre";
    // Close-on-exec is a descriptor flag, hence the second value of the pair; it keeps the file
    // from staying open in a program started with exec.
    EXPECT_NE(Banderas->second & FD_CLOEXEC, 0);

    // Moving hands over the open file: the source must report itself closed, while the destination
    // still sees the 3 bytes of "abc".
    Plataforma::TArchivo_Datos Movido = std::move(Archivo);
    EXPECT_FALSE(Archivo.Abierto());
    EXPECT_EQ(Movido.Tamano(), 3);
    Movido.Cerrar();
    EXPECT_FALSE(Movido.Abierto());
    // Asks the kernel as well as the object, so a Cerrar that only forgot the descriptor would be
    // noticed. A second Cerrar must do nothing.
    EXPECT_FALSE(Banderas_Sobre(Ruta));
    EXPECT_NO_THROW(Movido.Cerrar());
}

// Ni una carpeta, ni un dispositivo, ni una FIFO: no existen, y no queda nada abierto. Abrir
// la FIFO no espera a que alguien escriba en ella.
TEST(Prueba_Plataforma, Lo_Que_No_Es_Un_Archivo_Regular_No_Existe) {
    TCarpeta_Temporal Carpeta;
    ASSERT_EQ(::mkfifo(Carpeta.Ruta("fifo").c_str(), 0600), 0) << std::strerror(errno);
    fs::create_directory(Carpeta.Ruta("carpeta"));
    // Opening follows the link, so what counts is the type of its target and not that of the link.
    fs::create_symlink(Carpeta.Ruta("fifo"), Carpeta.Ruta("enlace"));
    // Counted before the loop and compared after every failed open, so a single leaked descriptor
    // fails its own row.
    const int Antes = Descriptores_Abiertos();
    for (const std::string& Ruta : {Carpeta.Ruta("fifo"), Carpeta.Ruta("enlace"),
                                    Carpeta.Ruta("carpeta"), std::string("/dev/null")}) {
        SCOPED_TRACE(Ruta);
        Plataforma::TArchivo_Datos Archivo;
        // Opening a FIFO for reading without O_NONBLOCK waits for a writer. The alarm is set
        // before the open so that such a wait cannot hang the run.
        const TAlarma Alarma(10);
        EXPECT_EQ(Error_De([&] { Archivo.Abrir(Ruta); }), "2 File not found");
        EXPECT_FALSE(Archivo.Abierto());
        EXPECT_EQ(Descriptores_Abiertos(), Antes);
    }
}

// Abrir otra ruta que falla cierra la de antes: no se sigue leyendo de ella.
TEST(Prueba_Plataforma, Abrir_Otro_Que_Falla_Deja_Cerrado) {
    TCarpeta_Temporal Carpeta;
    const std::string Ruta = Carpeta.Escribir("Todo.dat", "abc");
    fs::create_directory(Carpeta.Ruta("carpeta"));
    const int Antes = Descriptores_Abiertos();
    // The two paths fail for different reasons: open refuses the missing one, but it accepts a
    // folder for reading, so that one has to be rejected by its type.
    for (const std::string& Otra : {Carpeta.Ruta("no_existe"), Carpeta.Ruta("carpeta")}) {
        SCOPED_TRACE(Otra);
        Plataforma::TArchivo_Datos Archivo;
        Archivo.Abrir(Ruta);
        EXPECT_THROW(Archivo.Abrir(Otra), TError_Entrada_Salida);
        EXPECT_FALSE(Archivo.Abierto());
        EXPECT_EQ(Descriptores_Abiertos(), Antes);
        char Byte;
        // Reading must fail as not open; returning 'a' here would mean the first file was still in
        // use.
        EXPECT_EQ(Error_De([&] { Archivo.Leer_En(0, &Byte, 1); }), "103 I/O error 103");
    }
}

TEST(Prueba_Plataforma, Leer_En_Da_Lo_Pedido_Hasta_El_Final) {
    TCarpeta_Temporal Carpeta;
    Plataforma::TArchivo_Datos Archivo;
    Archivo.Abrir(Carpeta.Escribir("Todo.dat", "0123456789"));
    struct TCaso {
        std::int64_t Desde;
        std::size_t Bytes;
        std::string Leido;
    };
    // Asking for more than remains is not an error: from 7, 10 bytes are requested, 3 are left,
    // and "789" comes back. Starting at the end (10) or beyond it (20) reads 0 bytes.
    for (const TCaso& Caso : {TCaso{0, 10, "0123456789"}, TCaso{3, 4, "3456"}, TCaso{7, 10, "789"},
                              TCaso{10, 5, ""}, TCaso{20, 5, ""}, TCaso{4, 0, ""}}) {
        SCOPED_TRACE(std::to_string(Caso.Desde) + " + " + std::to_string(Caso.Bytes));
        // Leer_En writes through a raw pointer, so the buffer needs its full size beforehand; the
        // resize then trims it to the count returned.
        std::string Destino(Caso.Bytes, '\0');
        Destino.resize(Archivo.Leer_En(Caso.Desde, Destino.data(), Caso.Bytes));
        EXPECT_EQ(Destino, Caso.Leido);
    }
    char Byte;
    // Tried while the file is open, so that 131 comes from the negative offset and not from the
    // closed state, which gives 103 below.
    EXPECT_EQ(Error_De([&] { Archivo.Leer_En(-1, &Byte, 1); }), "131 I/O error 131");
    Archivo.Cerrar();
    EXPECT_EQ(Error_De([&] { Archivo.Leer_En(0, &Byte, 1); }), "103 I/O error 103");
    EXPECT_EQ(Error_De([&] { Archivo.Tamano(); }), "103 I/O error 103");
}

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

// Failing to open the folder counts as finding nothing, and no exception comes out.
TEST(Prueba_Plataforma, Carpeta_Que_No_Existe) {
    TCarpeta_Temporal Carpeta;
    EXPECT_EQ(Plataforma::Buscar_Archivo(Carpeta.Ruta("falta/"), "Todo.dat"), std::nullopt);
}

// Una carpeta absoluta, sin "/" final, que contiene este mismo programa.
TEST(Prueba_Plataforma, Carpeta_Ejecutable) {
    const std::string Carpeta = Plataforma::Carpeta_Ejecutable();
    ASSERT_FALSE(Carpeta.empty());
    EXPECT_EQ(Carpeta.front(), '/');
    EXPECT_NE(Carpeta.back(), '/');
    // program_invocation_short_name is the last part of argv[0], so the check holds only while the
    // test runs under its real file name.
    EXPECT_TRUE(std::filesystem::is_regular_file(Carpeta + "/" + program_invocation_short_name))
        << Carpeta;
}

// Pone (o quita, con nullptr) una variable de entorno durante la prueba y deja la anterior.
class TVariable_Entorno {
public:
    // Copies the old value, since the pointer from getenv may stop being valid once the variable
    // changes. The name is kept only as a pointer and must outlive the object; the callers pass
    // literals.
    TVariable_Entorno(const char* Nombre_Variable, const char* Valor) : Nombre(Nombre_Variable) {
        if (const char* Antes = std::getenv(Nombre)) {
            Anterior = Antes;
        }
        Poner(Valor);
    }
    // An empty Anterior means the variable did not exist, so it is removed; one that existed but
    // was empty is set to empty again.
    ~TVariable_Entorno() { Poner(Anterior ? Anterior->c_str() : nullptr); }
    // A copy would restore the variable a second time, possibly over a newer value.
    TVariable_Entorno(const TVariable_Entorno&) = delete;
    TVariable_Entorno& operator=(const TVariable_Entorno&) = delete;

private:
    void Poner(const char* Valor) const {
        if (Valor == nullptr) {
            ::unsetenv(Nombre);
        } else {
            ::setenv(Nombre, Valor, 1);
        }
    }

    const char* Nombre;
    std::optional<std::string> Anterior;
};

// La carpeta de datos del usuario sigue las reglas de XDG: $XDG_DATA_HOME solo si es absoluta
// (vacía o relativa no cuenta); si no, ~/.local/share. Nunca se crea.
TEST(Prueba_Plataforma, Carpeta_Datos_Usuario) {
    struct TCaso {
        const char* Datos;
        const char* Casa;
        std::string Esperada;
    };
    // Final slashes are dropped, so "/" becomes an empty string and a caller adding "/name" still
    // gets a path from the root. For the same reason HOME="/" gives "/.local/share" and
    // "/home/ana/" does not produce a double slash.
    for (const TCaso& Caso :
         {TCaso{"/datos/propios", "/home/ana", "/datos/propios"},
          TCaso{"/datos/propios/", "/home/ana", "/datos/propios"}, TCaso{"/", "/home/ana", ""},
          TCaso{"datos", "/home/ana", "/home/ana/.local/share"},
          TCaso{"./datos", "/home/ana/", "/home/ana/.local/share"},
          TCaso{"", "/home/ana", "/home/ana/.local/share"},
          TCaso{nullptr, "/home/ana", "/home/ana/.local/share"},
          TCaso{nullptr, "/", "/.local/share"}}) {
        SCOPED_TRACE(std::string(Caso.Datos ? Caso.Datos : "(sin XDG_DATA_HOME)") + " " +
                     Caso.Casa);
        // Both variables are fixed in every row, so the result does not depend on the environment
        // of whoever runs the test.
        const TVariable_Entorno Datos("XDG_DATA_HOME", Caso.Datos);
        const TVariable_Entorno Casa("HOME", Caso.Casa);
        EXPECT_EQ(Plataforma::Carpeta_Datos_Usuario(), Caso.Esperada);
    }
}

// Sin HOME, o con una relativa, la carpeta personal de la cuenta.
TEST(Prueba_Plataforma, Carpeta_Datos_Usuario_Sin_Home) {
    const TVariable_Entorno Datos("XDG_DATA_HOME", nullptr);
    const passwd* Cuenta = ::getpwuid(::getuid());
    ASSERT_NE(Cuenta, nullptr);
    // Copied at once because getpwuid returns static storage that another call may overwrite.
    const std::string Personal = Cuenta->pw_dir;
    // The cast gives the list a single element type; a bare nullptr would not let it be deduced
    // alongside the literals.
    for (const char* Casa : {static_cast<const char*>(nullptr), "", "relativa"}) {
        const TVariable_Entorno Variable("HOME", Casa);
        EXPECT_EQ(Plataforma::Carpeta_Datos_Usuario(),
                  (Personal == "/" ? "" : Personal) + "/.local/share")
            << (Casa ? Casa : "(sin HOME)");
    }
}

// The name is the last part of argv[0] with its case kept. An empty argv[0] and an argument count
// of 0 both give an empty name.
TEST(Prueba_Plataforma, Nombre_Programa) {
    struct TCaso {
        std::vector<const char*> Valores;
        std::string Nombre;
    };
    for (const TCaso& Caso : {TCaso{{"/usr/bin/consultacedulas", "--help"}, "consultacedulas"},
                              TCaso{{"ConsultaCedulas"}, "ConsultaCedulas"},
                              TCaso{{"./build/programa/ConsultaCedulas"}, "ConsultaCedulas"},
                              TCaso{{""}, ""}, TCaso{{}, ""}}) {
        std::vector<char*> Valores;
        for (const char* Valor : Caso.Valores) {
            Valores.push_back(const_cast<char*>(Valor));
        }
        // Ends the array with a null pointer as in a real argv. It is not part of the count, which
        // is why the call uses the size of Caso.Valores: 2 for the first row, although Valores
        // holds 3.
        Valores.push_back(nullptr);
        EXPECT_EQ(
            Plataforma::Nombre_Programa(static_cast<int>(Caso.Valores.size()), Valores.data()),
            Caso.Nombre);
    }
}

// Pone LC_NUMERIC para la prueba y deja la anterior al terminar.
class TLocale_Numerica {
public:
    // setlocale returns null and changes nothing for a locale that is not installed, so the
    // alternative spellings can be tried in turn.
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

    // Stays false when no name was accepted; a test must look at it before trusting the separator
    // it reads.
    bool Puesta = false;

private:
    // Owns its text, because the string setlocale returns can be overwritten by the next call.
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
    // The results are UTF-8 whatever the locale's own encoding: the single byte 0xA0 comes out as
    // the two bytes C2 A0, and the French UTF-8 separator takes three, so it has to be handled as
    // a string and not as a char.
    for (const TCaso& Caso : {TCaso{{"es_ES.UTF-8", "es_ES.utf8", "es_ES"}, "."},
                              TCaso{{"en_US.UTF-8", "en_US.utf8", "en_US"}, ","},
                              TCaso{{"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"}, "\xE2\x80\xAF"},
                              // El byte 0xA0 de ISO-8859-1, con LC_CTYPE en otro juego.
                              TCaso{{"fr_FR.ISO-8859-1", "fr_FR.iso88591"}, "\xC2\xA0"}}) {
        // Built inside the loop so that each row starts from the original locale, even after a row
        // that changed it.
        const TLocale_Numerica Locale(Caso.Nombres);
        if (Locale.Puesta) {
            ++Probadas;
            EXPECT_EQ(Plataforma::Separador_Miles(), Caso.Separador) << *Caso.Nombres.begin();
        }
    }
    if (Probadas == 0) {
        GTEST_SKIP() << "ni es_ES, ni en_US, ni fr_FR están compiladas (LOCPATH o locale -a)";
    }
}

// Joins number and text so one comparison checks both; EACCES and EIO share the number 5 on Linux
// and differ only in the text.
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
    // The errno values are passed in by hand and no file is created; only the folder's existence
    // matters, and only for ENOENT. Codes without a text of their own repeat their number: EBUSY,
    // 16 on Linux, gives "16 I/O error 16".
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
        EXPECT_EQ(Describir(Error_De_Apertura(Caso.Errno, Caso.Ruta)), Caso.Esperado);
        // Without a path ENOENT can only mean 2, so the row that expects 3 because its folder is
        // missing applies just to Error_De_Apertura.
        if (Caso.Ruta != Sin_Carpeta) {
            EXPECT_EQ(Describir(Error_De_Errno(Caso.Errno)), Caso.Esperado);
        }
    }
}

} // namespace
