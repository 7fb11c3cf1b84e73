// Fallos del sistema de archivos durante una consulta: Todo.dat borrado o sustituido mientras
// está abierto, sin descriptores libres en el arranque, carpetas y FIFO con el nombre de los
// datos.
#include "Alarma.h"
#include "Error_Entrada_Salida.h"
#include "Prueba_Navegacion.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string Falta_Ubica = "No existe la Tabla de Ubicación Geográfica";

// Ejecuta Operacion en un proceso hijo y devuelve el texto que éste produjo.
std::string En_Proceso_Hijo(const std::function<std::string()>& Operacion) {
    int Tubo[2];
    if (::pipe(Tubo) != 0) {
        return "pipe imposible";
    }
    const pid_t Hijo = ::fork();
    if (Hijo == 0) {
        ::close(Tubo[0]);
        const std::string Texto = Operacion();
        const ssize_t Escritos = ::write(Tubo[1], Texto.data(), Texto.size());
        ::_exit(Escritos == static_cast<ssize_t>(Texto.size()) ? 0 : 1);
    }
    ::close(Tubo[1]);
    std::string Texto;
    char Trozo[256];
    for (ssize_t Leidos; (Leidos = ::read(Tubo[0], Trozo, sizeof Trozo)) > 0;) {
        Texto.append(Trozo, static_cast<std::size_t>(Leidos));
    }
    ::close(Tubo[0]);
    int Estado = 0;
    if (Hijo < 0 || ::waitpid(Hijo, &Estado, 0) != Hijo || !WIFEXITED(Estado) ||
        WEXITSTATUS(Estado) != 0) {
        return "el proceso hijo terminó mal: " + Texto;
    }
    return Texto;
}

// Deja el proceso sin descriptores libres: la próxima apertura falla con EMFILE. La comprobación
// de tipos de UndefinedBehaviorSanitizer abre una tubería la primera vez que ve cada tipo (el de
// una excepción, el de la ventana): antes se lanza una excepción y se hace un arranque entero en
// Carpeta, para que los vea.
std::string Agotar_Descriptores(const std::string& Carpeta) {
    try {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Demasiados_Archivos);
    } catch (const TError_Entrada_Salida&) {
    }
    {
        TVentana_Falsa Ventana;
        TNavegacion Navegacion{Ventana, "."};
        Navegacion.Arrancar(Carpeta);
        Navegacion.Cerrar();
    }
    const int Libre = ::open("/dev/null", O_RDONLY);
    if (Libre < 0) {
        return "sin /dev/null";
    }
    ::close(Libre);
    const rlimit Limite{static_cast<rlim_t>(Libre), static_cast<rlim_t>(Libre)};
    return ::setrlimit(RLIMIT_NOFILE, &Limite) == 0 ? "" : "setrlimit imposible";
}

class TPrueba_Fallos : public TPrueba_Navegacion {};

// Lo que se haga con la ruta después de abrir Todo.dat no cambia el archivo que se lee: las
// páginas y la búsqueda siguen saliendo de las fichas abiertas en el arranque.
TEST_F(TPrueba_Fallos, Todo_Dat_Borrado_O_Sustituido_Sigue_Leyendose) {
    const std::pair<const char*, std::function<void()>> Casos[] = {
        {"borrado", [this] { fs::remove(Ruta("Todo.dat")); }},
        {"sustituido",
         [this] {
             Escribir_Fichas(Fichas_Decenas(30, 5), "Nuevo.dat");
             fs::rename(Ruta("Nuevo.dat"), Ruta("Todo.dat"));
         }},
    };
    for (const auto& [Nombre, Cambiar_Ruta] : Casos) {
        SCOPED_TRACE(Nombre);
        Escribir_Fichas(Fichas_Decenas(100, 1));
        TVentana_Falsa Otra_Ventana;
        TNavegacion Otra{Otra_Ventana, "."};
        Otra.Arrancar(Carpeta.Ruta());

        Cambiar_Ruta();

        Otra.Ir_Ultima();
        EXPECT_EQ(Otra_Ventana.Contador, "100 / 80");
        EXPECT_EQ(Otra_Ventana.Celda(0, 1).Texto, "801");
        EXPECT_EQ(Otra_Ventana.Celda(0, 20).Texto, "991");
        Otra_Ventana.Busqueda = "501";
        Otra.Buscar();
        EXPECT_EQ(Otra.Posicion_Actual(), 50);
        EXPECT_EQ(Otra_Ventana.Celda(0, 1).Texto, "501");
        EXPECT_EQ(Otra.Total(), 100);
        EXPECT_NO_THROW(Otra.Cerrar());
    }
}

// Sin descriptores libres falla la primera apertura que llega: la de Ubica.txt o, si falta,
// la de Todo.dat. El error sale del arranque, que no sigue: ni página, ni contador, ni foco.
TEST_F(TPrueba_Fallos, Sin_Descriptores_Libres_El_Arranque_Se_Detiene) {
    struct TCaso {
        const char* Nombre;
        bool Con_Ubica;
        std::string Esperado;
    };
    const TCaso Casos[] = {
        {"con Ubica.txt", true, "4 Too many open files; mensajes []; contador []; foco no"},
        {"sin Ubica.txt", false,
         "4 Too many open files; mensajes [" + Falta_Ubica + "]; contador []; foco no"},
    };
    Escribir_Fichas(Fichas_Decenas(100, 1));
    for (const TCaso& Caso : Casos) {
        SCOPED_TRACE(Caso.Nombre);
        if (Caso.Con_Ubica) {
            Escribir_Archivo("Ubica.txt", "010203/A/B/C/\n");
        } else {
            fs::remove(Ruta("Ubica.txt"));
        }
        const std::string Resultado = En_Proceso_Hijo([this] {
            const std::string Fallo = Agotar_Descriptores(Carpeta.Ruta());
            if (!Fallo.empty()) {
                return Fallo;
            }
            std::string Error = "sin error";
            try {
                Arrancar();
            } catch (const TError_Entrada_Salida& Excepcion) {
                Error = std::to_string(Excepcion.Numero()) + " " + Excepcion.what();
            }
            std::string Mensajes;
            for (const std::string& Mensaje : Ventana.Mensajes) {
                Mensajes += Mensaje;
            }
            return Error + "; mensajes [" + Mensajes + "]; contador [" + Ventana.Contador +
                   "]; foco " + (Ventana.Enfocada ? "sí" : "no");
        });
        EXPECT_EQ(Resultado, Caso.Esperado);
    }
}

// Lo que no es un archivo regular con el nombre de los datos: una carpeta, o una FIFO (que sin
// nadie que escriba en ella dejaría esperando para siempre a quien la abriera sin más).
class TPrueba_No_Regulares : public TPrueba_Navegacion {
protected:
    // Para cada una, pone una en lugar de Nombre, arranca en la carpeta una consulta nueva, la
    // pasa a Comprobar y la quita.
    void Con_Cada_Una(const std::string& Nombre,
                      const std::function<void(TNavegacion&, const TVentana_Falsa&)>& Comprobar) {
        const std::pair<const char*, std::function<void(const fs::path&)>> No_Regulares[] = {
            {"carpeta", [](const fs::path& Lugar) { fs::create_directory(Lugar); }},
            {"FIFO",
             [](const fs::path& Lugar) {
                 ASSERT_EQ(::mkfifo(Lugar.c_str(), 0600), 0) << std::strerror(errno);
             }},
        };
        for (const auto& [Clase, Crear] : No_Regulares) {
            SCOPED_TRACE(Clase);
            Crear(Ruta(Nombre));
            TVentana_Falsa Otra_Ventana;
            TNavegacion Otra{Otra_Ventana, "."};
            const TAlarma Alarma(10);
            Otra.Arrancar(Carpeta.Ruta());
            Comprobar(Otra, Otra_Ventana);
            fs::remove(Ruta(Nombre));
        }
    }
};

// Un Todo.dat que no es un archivo regular es un Todo.dat que falta: el aviso y el fin, sin
// dibujar nada.
TEST_F(TPrueba_No_Regulares, En_Lugar_De_Todo_Dat) {
    Escribir_Archivo("Ubica.txt", "010203/A/B/C/\n");
    Con_Cada_Una("Todo.dat", [this](TNavegacion& Otra, const TVentana_Falsa& Otra_Ventana) {
        EXPECT_EQ(Otra_Ventana.Llamadas,
                  (std::vector<std::string>{"Mensaje Error fatal en la Aplicación. El archivo \"" +
                                                Carpeta.Ruta() + "/Todo.dat\" no existe",
                                            "Terminar"}));
        EXPECT_FALSE(Otra.Fichas().Abierto());
    });
}

// Un Ubica.txt que no es un archivo regular es una tabla que falta: su aviso, y la consulta sigue.
TEST_F(TPrueba_No_Regulares, En_Lugar_De_Ubica_Txt) {
    Escribir_Fichas(Fichas_Decenas(100, 1));
    Con_Cada_Una("Ubica.txt", [](TNavegacion& Otra, const TVentana_Falsa& Otra_Ventana) {
        Otra.Avanzar_Ficha();
        EXPECT_EQ(Otra_Ventana.Mensajes, std::vector<std::string>{Falta_Ubica});
        EXPECT_FALSE(Otra.Geografia().Cargada());
        EXPECT_TRUE(Otra_Ventana.Enfocada);
        EXPECT_EQ(Otra_Ventana.Contador, "100 / 2");
        std::vector<std::string> Fila;
        for (int Columna = 0; Columna < TVentana_Falsa::Columnas; ++Columna) {
            Fila.push_back(Otra_Ventana.Celda(Columna, 1).Texto);
        }
        EXPECT_EQ(Fila, (std::vector<std::string>{"21", "01-02-03", "", "", ""}));
    });
}

} // namespace
