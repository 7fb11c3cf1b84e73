/*
 * Walks a Ubica.txt once and records its line count, its repeated keys and its lines without a
 * code. The checker is itself the receiver of the line splitter: the splitter gets its bytes
 * through a lambda over the open file and hands back batches of split lines. The callbacks write
 * straight into the report owned by Comprobar_Geografia, and the line total is set only when the
 * walk ends. An input/output error becomes a TError_Verificacion naming the path.
 */
#include "Comprobacion_Geografia.h"

#include "Bufer.h"
#include "Division_Lineas.h"
#include "Error_Entrada_Salida.h"
#include "Error_Verificacion.h"
#include "Plataforma.h"
#include "Texto.h"

#include <unordered_map>

namespace {

// Lo que TDivision_Lineas entrega: de cada línea solo interesa su código, y si no tiene.
class TComprobacion final : private TReceptor_Lineas {
public:
    explicit TComprobacion(TInforme_Geografia& Informe_Geografia) : Informe(Informe_Geografia) {}

    void Recorrer(Plataforma::TArchivo_Datos& Archivo) {
        TDivision_Lineas Division(*this);
        Division.Recorrer(
            [&Archivo](std::int64_t Desde, char* Destino, std::size_t Bytes) {
                return Archivo.Leer_En(Desde, Destino, Bytes);
            },
            Archivo.Tamano());
        Informe.Total_Lineas = static_cast<std::int64_t>(Division.Lineas());
    }

private:
    char* Espacio(std::size_t Bytes) override {
        Bufer.resize(Bytes + Holgura_Bufer);
        return Bufer.data();
    }

    // Las claves vacías no cuentan: ningún código da una clave vacía.
    void Recibir(std::span<const TLinea_Partida> Lineas, bool) override {
        for (const TLinea_Partida& Linea : Lineas) {
            const std::string_view Clave = Linea.Campos[0];
            if (Clave.empty()) {
                continue;
            }
            const auto Numero = static_cast<std::int64_t>(Linea.Numero);
            const auto [Primera, Nueva] = Primera_Linea.try_emplace(std::string(Clave), Numero);
            // The counter must stay to the right of the &&, so that only repeats raise it. It is
            // compared before the increment: the tenth repeat is still stored, the eleventh only
            // counted.
            if (!Nueva &&
                Informe.Total_Claves_Repetidas++ < static_cast<std::int64_t>(Maximo_Ejemplos)) {
                Informe.Primeras_Claves_Repetidas.push_back(
                    {std::string(Clave), Numero, Primera->second});
            }
        }
    }

    void Sin_Codigo(std::uint64_t Linea) override {
        if (Informe.Total_Lineas_Sin_Barra++ < static_cast<std::int64_t>(Maximo_Ejemplos)) {
            Informe.Primeras_Lineas_Sin_Barra.push_back(static_cast<std::int64_t>(Linea));
        }
    }

    void Primer_Bloque(std::size_t, std::size_t) override {}
    void Bloque_Terminado(std::int64_t, bool) override {}
    std::size_t Maximo_Codigo() const noexcept override { return Maximo_Caracteres_Nombre; }
    std::size_t Maximo_Nombre() const noexcept override { return 0; }
    bool Avisa_Sin_Codigo() const noexcept override { return true; }

    TInforme_Geografia& Informe;
    TBufer Bufer;
    // One entry per distinct non-empty key, each with its own copy of the text, so memory grows
    // with the number of keys.
    std::unordered_map<std::string, std::int64_t> Primera_Linea;
};

} // namespace

TInforme_Geografia Comprobar_Geografia(const std::string& Ruta) {
    TInforme_Geografia Informe;
    Informe.Ruta = Ruta;
    try {
        Plataforma::TArchivo_Datos Archivo;
        Archivo.Abrir(Ruta);
        TComprobacion(Informe).Recorrer(Archivo);
    } catch (const TError_Entrada_Salida& Error) {
        throw TError_Verificacion(Ruta, Error.what());
    }
    return Informe;
}
