#include "Memoria_Pico.h"

#include "Generador_Datos.h"
#include "Navegacion.h"
#include "Proceso_Hijo.h"
#include "Ventana_Nula.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace {

constexpr std::int64_t Maximo_Fichas = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Lineas_Tabla = 1000;
constexpr std::uint64_t Semilla = 4;
// Un hijo que no termina en este tiempo muere por SIGALRM y cuenta como fallo.
constexpr unsigned Segundos_Hijo = 60;

void Recorrer(const std::string& Carpeta) {
    TVentana_Nula Ventana;
    TNavegacion Navegacion(Ventana, ".");
    Navegacion.Arrancar(Carpeta);
    for (int Pagina = 0; Pagina < 10; ++Pagina) {
        Navegacion.Avanzar_Pagina();
    }
    Navegacion.Ir_Ultima();
    Navegacion.Retroceder_Pagina();
    Navegacion.Ir_Primera();
    Navegacion.Buscar_Numero(1'000'100);
    Navegacion.Cerrar();
}

long Pico_De_Hijo(const std::string& Carpeta) {
    return Medir_En_Hijo(
               [&Carpeta] {
                   Recorrer(Carpeta);
                   return std::uint64_t{0};
               },
               Segundos_Hijo, "recorriendo " + Carpeta)
        .Pico_KiB;
}

// Agranda Todo.dat sin escribir nada: el archivo queda disperso.
void Extender(const std::string& Ruta, std::int64_t Fichas) {
    const int Descriptor = ::open(Ruta.c_str(), O_WRONLY | O_CLOEXEC);
    if (Descriptor < 0 || ::ftruncate(Descriptor, Fichas * 8) != 0) {
        const int Error = errno;
        if (Descriptor >= 0) {
            ::close(Descriptor);
        }
        throw std::system_error(Error, std::generic_category(), "ftruncate " + Ruta);
    }
    ::close(Descriptor);
}

} // namespace

TPicos_Memoria Medir_Picos_Memoria(const TCarpeta_Temporal& Temporal) {
    const auto Pequena = Temporal.Ruta("memoria_20");
    const auto Enorme = Temporal.Ruta("memoria_maxima");
    Generar_Datos({20, Lineas_Tabla, Semilla}, Pequena);
    // La tabla solo depende de las líneas y la semilla: las dos carpetas tienen la misma.
    Generar_Datos({0, Lineas_Tabla, Semilla}, Enorme);
    Extender(Enorme + "/Todo.dat", Maximo_Fichas);
    return {Pico_De_Hijo(Pequena), Pico_De_Hijo(Enorme), Medir_Picos_Tablas(Temporal)};
}
