#include "Generador_Datos.h"

#include "Archivo_Nuevo.h"
#include "Fichas_Generadas.h"
#include "Tabla_Generada.h"

#include <filesystem>
#include <utility>

namespace {

// Registros por escritura: 512 KiB.
constexpr std::int64_t Fichas_Por_Tanda = 64 * 1024;

// Comprueba los parámetros antes de producir o crear nada.
void Exigir_Parametros_Validos(const TParametros_Generacion& Parametros) {
    if (Parametros.Lineas < 1 || Parametros.Lineas > Maximo_Lineas) {
        throw TError_Generacion("el número de líneas de Ubica.txt debe ir de 1 a " +
                                std::to_string(Maximo_Lineas));
    }
    // Called only for its exception; the plan itself is discarded.
    Plan_Numeracion(Parametros.Fichas);
}

std::string Ruta_En(const std::string& Carpeta, const std::string& Nombre) {
    if (Carpeta.empty() || Carpeta.back() == '/') {
        return Carpeta + Nombre;
    }
    return Carpeta + "/" + Nombre;
}

// Las rutas son UTF-8 (en POSIX, los bytes tal cual); en Windows pasan a las llamadas anchas.
std::filesystem::path Ruta_Sistema(const std::string& Ruta) {
    // Going through u8string makes the path constructor read the bytes as UTF-8 instead of the
    // platform's narrow encoding.
    return std::filesystem::path(std::u8string(Ruta.begin(), Ruta.end()));
}

// Un enlace simbólico roto también cuenta: crearlo escribiría en su destino.
void Exigir_Que_No_Exista(const std::string& Ruta) {
    std::error_code Error;
    const auto Estado = std::filesystem::symlink_status(Ruta_Sistema(Ruta), Error);
    if (std::filesystem::status_known(Estado) && std::filesystem::exists(Estado)) {
        throw TError_Generacion(Texto_Ya_Existe(Ruta));
    }
}

void Crear_Carpeta(const std::string& Carpeta) {
    // An empty folder means the current directory, matching Ruta_En, which then returns the bare
    // name.
    if (Carpeta.empty()) {
        return;
    }
    std::error_code Error;
    std::filesystem::create_directories(Ruta_Sistema(Carpeta), Error);
    // The error code is tested, not the returned bool, which is also false when the folder already
    // exists.
    if (Error) {
        throw TError_Generacion("no se puede crear la carpeta " + Carpeta + ": " + Error.message());
    }
}

} // namespace

TDatos_Generados Producir_Datos(const TParametros_Generacion& Parametros) {
    Exigir_Parametros_Validos(Parametros);
    auto Tabla = Producir_Tabla(Parametros.Lineas, Parametros.Semilla, Parametros.Apinada);
    TDatos_Generados Datos;
    Datos.Ubicaciones = std::move(Tabla.Texto);
    // The producer keeps a reference to Tabla.Codigos, so Tabla must outlive it; the move above
    // took only Texto.
    TProductor_Fichas Productor(Parametros.Fichas, Parametros.Semilla, Tabla.Codigos);
    Datos.Fichas.reserve(static_cast<std::size_t>(Parametros.Fichas) * Bytes_Por_Ficha);
    Productor.Producir(Datos.Fichas, Parametros.Fichas);
    return Datos;
}

void Generar_Datos(const TParametros_Generacion& Parametros, const std::string& Carpeta) {
    const auto Ruta_Fichas = Ruta_En(Carpeta, "Todo.dat");
    const auto Ruta_Ubicaciones = Ruta_En(Carpeta, "Ubica.txt");
    Exigir_Que_No_Exista(Ruta_Fichas);
    Exigir_Que_No_Exista(Ruta_Ubicaciones);
    Exigir_Parametros_Validos(Parametros);
    const auto Tabla = Producir_Tabla(Parametros.Lineas, Parametros.Semilla, Parametros.Apinada);
    TProductor_Fichas Productor(Parametros.Fichas, Parametros.Semilla, Tabla.Codigos);

    // Nothing touches the disk until the table and producer exist, so rejected parameters leave no
    // empty folder.
    Crear_Carpeta(Carpeta);
    TArchivo_Nuevo Fichas(Ruta_Fichas);
    TArchivo_Nuevo Ubicaciones(Ruta_Ubicaciones);
    Ubicaciones.Escribir(Tabla.Texto);
    std::string Tanda;
    Tanda.reserve(Fichas_Por_Tanda * Bytes_Por_Ficha);
    while (Productor.Producir(Tanda, Fichas_Por_Tanda) > 0) {
        Fichas.Escribir(Tanda);
        // Producir appends, so without this each write would repeat the earlier batches.
        Tanda.clear();
    }
    Ubicaciones.Terminar();
    Fichas.Terminar();
}
