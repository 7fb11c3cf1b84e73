/*
 * Generates the files the benchmarks read and loads into memory the records and codes they draw
 * samples from. Everything goes under the temporary folder, one subfolder per data set, and the
 * steps run in order because the SQLite base is filled from the records read in the first one.
 */
#include "Datos_Banco.h"

#include "Generador_Datos.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

constexpr std::int64_t Fichas_Tabla = 20'000;

std::vector<TFicha> Leer_Fichas(const std::string& Ruta) {
    std::ifstream Archivo(Ruta, std::ios::binary);
    // The stream buffer iterators copy the bytes untouched, without skipping those that look like
    // white space.
    const std::string Bytes{std::istreambuf_iterator<char>(Archivo),
                            std::istreambuf_iterator<char>()};
    std::vector<TFicha> Fichas;
    Fichas.reserve(Bytes.size() / Bytes_Ficha);
    // Stops at the last whole record: with 8-byte records, 20 bytes give two and the last 4 are
    // ignored. An empty file gives an empty vector.
    for (std::size_t Inicio = 0; Inicio + Bytes_Ficha <= Bytes.size(); Inicio += Bytes_Ficha) {
        Fichas.push_back(
            Decodificar_Ficha(reinterpret_cast<const unsigned char*>(Bytes.data() + Inicio)));
    }
    return Fichas;
}

TTabla_Banco Preparar_Tabla(const TCarpeta_Temporal& Temporal, std::int32_t Lineas,
                            bool Apinada = false) {
    // The suffix keeps the two 200,000-line tables in separate folders.
    const auto Carpeta =
        Temporal.Ruta("tabla_" + std::to_string(Lineas) + (Apinada ? "_apinada" : ""));
    Generar_Datos({Fichas_Tabla, Lineas, 3, Apinada}, Carpeta);
    TTabla_Banco Tabla{Carpeta + "/Ubica.txt", {}};
    // The codes come from records generated together with this table, duplicates included.
    for (const auto& Ficha : Leer_Fichas(Carpeta + "/Todo.dat")) {
        Tabla.Codigos.push_back(Codigo_Texto(Ficha));
    }
    return Tabla;
}

// Cuenta en stderr cuánto tarda cada preparación.
template <typename TAccion> void Anunciar(const char* Que, TAccion&& Accion) {
    // Without the flush, the text could wait until the action ends.
    std::cerr << Que << "..." << std::flush;
    const auto Inicio = std::chrono::steady_clock::now();
    Accion();
    const std::chrono::duration<double> Tiempo = std::chrono::steady_clock::now() - Inicio;
    std::cerr << ' ' << Tiempo.count() << " s\n";
}

} // namespace

TDatos_Banco Preparar_Datos(const TCarpeta_Temporal& Temporal) {
    TDatos_Banco Datos;
    Datos.Carpeta_Paginas = Temporal.Ruta("paginas");
    Anunciar("generando 3.000.000 fichas y 10.000 líneas", [&] {
        Generar_Datos({Fichas_Banco, 10'000, 1}, Datos.Carpeta_Paginas);
        Datos.Fichas = Leer_Fichas(Datos.Carpeta_Paginas + "/Todo.dat");
        Datos.Tabla_Paginas = Datos.Carpeta_Paginas + "/Ubica.txt";
    });
    Anunciar("llenando la base SQLite", [&] {
        // Needs Datos.Fichas, filled by the previous step.
        Datos.Base = std::make_unique<TBase_SQLite>(Temporal.Ruta("fichas.sqlite"), Datos.Fichas);
    });
    Anunciar("generando tablas de 1.000 y 200.000 líneas, y otra apiñada", [&] {
        Datos.Tabla_Pequena = Preparar_Tabla(Temporal, 1000);
        Datos.Tabla_Grande = Preparar_Tabla(Temporal, 200'000);
        Datos.Tabla_Apinada = Preparar_Tabla(Temporal, 200'000, true);
    });
    return Datos;
}
