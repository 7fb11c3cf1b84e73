// Sin descriptores libres en el arranque (RLIMIT_NOFILE en un proceso hijo): solo en POSIX.
#include "Error_Entrada_Salida.h"
#include "Proceso_Hijo.h"
#include "Prueba_Navegacion.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string Falta_Ubica = "No existe la Tabla de Ubicación Geográfica";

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

class TPrueba_Fallos_Posix : public TPrueba_Navegacion {};

// Sin descriptores libres falla la primera apertura que llega: la de Ubica.txt o, si falta,
// la de Todo.dat. El error sale del arranque, que no sigue: ni página, ni contador, ni foco.
TEST_F(TPrueba_Fallos_Posix, Sin_Descriptores_Libres_El_Arranque_Se_Detiene) {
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

} // namespace
