#include "Archivo_Lectura.h"

#include "Error_Entrada_Salida.h"
#include "Error_Verificacion.h"

namespace {

// Ejecuta Orden; un error de E/S sale como error de verificación que nombra la ruta.
template <typename TOrden> auto Nombrando(const std::string& Ruta, TOrden&& Orden) {
    try {
        return Orden();
    } catch (const TError_Entrada_Salida& Error) {
        throw TError_Verificacion(Ruta, Error.what());
    }
}

} // namespace

TArchivo_Lectura::TArchivo_Lectura(const std::string& Ruta_Archivo) : Ruta(Ruta_Archivo) {
    Nombrando(Ruta, [this] { Archivo.Abrir(Ruta); });
}

std::size_t TArchivo_Lectura::Leer(unsigned char* Destino, std::size_t Bytes) {
    const std::size_t Leidos =
        Nombrando(Ruta, [&] { return Archivo.Leer_En(Posicion, Destino, Bytes); });
    // Reached only if the read did not throw, so a failed read leaves the offset where it was.
    Posicion += static_cast<std::int64_t>(Leidos);
    return Leidos;
}
