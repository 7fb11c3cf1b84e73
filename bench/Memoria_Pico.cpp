#include "Memoria_Pico.h"

#include "Generador_Datos.h"
#include "Pico_Hijo.h"

#include <filesystem>
#include <limits>

namespace {

constexpr std::int64_t Maximo_Fichas = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Lineas_Tabla = 1000;
constexpr std::uint64_t Semilla = 4;

// Agranda Todo.dat sin escribir nada: el archivo queda disperso.
void Extender(const std::string& Ruta, std::int64_t Fichas) {
    std::filesystem::resize_file(Ruta_Sistema(Ruta), static_cast<std::uintmax_t>(Fichas) * 8);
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
