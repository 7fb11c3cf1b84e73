// Objetivo del texto de la caja de incremento: Entero_Paso_Pagina y Valor_Paso_Pagina sobre bytes
// cualesquiera, frente a una lectura llana de la regla: blancos (espacio o tabulador) a los dos
// lados, un signo opcional y solo cifras, cuyo valor cabe en 32 bits si, sin los ceros de
// delante, no tiene más cifras que el límite o, con las mismas, no pasa de él en orden
// alfabético. Lo que no es entero vale 1.
#include "Comprobacion.h"
#include "Paso_Pagina.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool Es_Blanco(char C) {
    return C == ' ' || C == '\t';
}

std::optional<std::int32_t> Entero_Modelo(std::string_view Texto) {
    while (!Texto.empty() && Es_Blanco(Texto.front())) {
        Texto.remove_prefix(1);
    }
    while (!Texto.empty() && Es_Blanco(Texto.back())) {
        Texto.remove_suffix(1);
    }
    bool Negativo = false;
    if (!Texto.empty() && (Texto.front() == '+' || Texto.front() == '-')) {
        Negativo = Texto.front() == '-';
        Texto.remove_prefix(1);
    }
    if (Texto.empty() || Texto.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view Cifras =
        Texto.substr(std::min(Texto.find_first_not_of('0'), Texto.size()));
    const std::string_view Limite = Negativo ? "2147483648" : "2147483647";
    if (Cifras.size() > Limite.size() || (Cifras.size() == Limite.size() && Cifras > Limite)) {
        return std::nullopt;
    }
    const std::int64_t Modulo = Cifras.empty() ? 0 : std::stoll(std::string(Cifras));
    return static_cast<std::int32_t>(Negativo ? -Modulo : Modulo);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Datos, std::size_t Tamano) {
    const std::string Texto(reinterpret_cast<const char*>(Datos), Tamano);
    const std::optional<std::int32_t> Esperado = Entero_Modelo(Texto);
    const std::optional<std::int32_t> Obtenido = Entero_Paso_Pagina(Texto);
    Exigir_Igual("es entero " + Visible(Texto), Esperado.has_value(), Obtenido.has_value());
    if (Esperado) {
        Exigir_Igual("entero de " + Visible(Texto), *Esperado, *Obtenido);
    }
    Exigir_Igual("paso de " + Visible(Texto), Esperado.value_or(1), Valor_Paso_Pagina(Texto));
    return 0;
}
