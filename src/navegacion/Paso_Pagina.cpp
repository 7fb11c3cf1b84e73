/*
 * Reads the page step by trimming blanks, taking off one sign and accumulating the digits as a
 * magnitude, with the sign applied last. Failure travels as an empty optional, which
 * Valor_Paso_Pagina turns into 1.
 */
#include "Paso_Pagina.h"

#include <limits>

namespace {

constexpr std::string_view Blancos = " \t";

std::string_view Sin_Blancos(std::string_view Texto) noexcept {
    const auto Inicio = Texto.find_first_not_of(Blancos);
    if (Inicio == std::string_view::npos) {
        return {};
    }
    const auto Fin = Texto.find_last_not_of(Blancos);
    return Texto.substr(Inicio, Fin - Inicio + 1);
}

} // namespace

std::optional<std::int32_t> Entero_Paso_Pagina(std::string_view Texto) noexcept {
    std::string_view Cifras = Sin_Blancos(Texto);
    const bool Negativo = !Cifras.empty() && Cifras.front() == '-';
    if (!Cifras.empty() && (Cifras.front() == '-' || Cifras.front() == '+')) {
        Cifras.remove_prefix(1);
    }
    // Catches blank texts as well as a lone sign, which would otherwise pass the loop untouched
    // and count as 0.
    if (Cifras.empty()) {
        return std::nullopt;
    }
    // El módulo se acumula en 64 bits y se corta en cuanto pasa del de INT32_MIN.
    constexpr std::int64_t Tope =
        -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
    std::int64_t Modulo = 0;
    for (const char Caracter : Cifras) {
        if (Caracter < '0' || Caracter > '9') {
            return std::nullopt;
        }
        Modulo = Modulo * 10 + (Caracter - '0');
        // Checking after each digit keeps the magnitude at 2147483648 or less before the next
        // multiplication, so even a very long run of digits cannot overflow 64 bits.
        if (Modulo > Tope) {
            return std::nullopt;
        }
    }
    const std::int64_t Valor = Negativo ? -Modulo : Modulo;
    // Only +2147483648 is stopped here; with a minus sign the same magnitude is the valid minimum.
    if (Valor > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(Valor);
}

std::int32_t Valor_Paso_Pagina(std::string_view Texto) noexcept {
    return Entero_Paso_Pagina(Texto).value_or(1);
}
