// Objetivo del texto de búsqueda: Solo_Digitos y Convertir_Entero sobre bytes cualesquiera,
// frente a una comprobación cifra a cifra y una conversión que para en cuanto el valor no
// cabe en 32 bits. Un texto que no es solo de cifras tampoco se convierte.
#include "Busqueda.h"
#include "Comprobacion.h"
#include "Error_Conversion.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

bool Solo_Digitos_Modelo(const std::string& Texto) {
    if (Texto.empty()) {
        return false;
    }
    for (const char C : Texto) {
        if (C < '0' || C > '9') {
            return false;
        }
    }
    return true;
}

std::optional<std::int32_t> Convertir_Modelo(const std::string& Texto) {
    if (!Solo_Digitos_Modelo(Texto)) {
        return std::nullopt;
    }
    std::int64_t Valor = 0;
    for (const char C : Texto) {
        Valor = Valor * 10 + (C - '0');
        if (Valor > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(Valor);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Datos, std::size_t Tamano) {
    const std::string Texto(reinterpret_cast<const char*>(Datos), Tamano);
    Exigir_Igual("Solo_Digitos de " + Visible(Texto), Solo_Digitos_Modelo(Texto),
                 Solo_Digitos(Texto));

    const std::optional<std::int32_t> Esperado = Convertir_Modelo(Texto);
    try {
        const std::int32_t Obtenido = Convertir_Entero(Texto);
        if (!Esperado) {
            Fallar("se convirtió " + Visible(Texto) + " en " + std::to_string(Obtenido));
        }
        Exigir_Igual("conversión de " + Visible(Texto), *Esperado, Obtenido);
    } catch (const TError_Conversion& Error) {
        if (Esperado) {
            Fallar("no se convirtió " + Visible(Texto) + ": " + Error.what());
        }
        // what() es un texto C: un byte nulo lo corta.
        const std::string Mensaje = "'" + Texto + "' is not a valid integer value";
        Exigir_Igual("error de conversión", Mensaje.substr(0, Mensaje.find('\0')), Error.what());
    }
    return 0;
}
