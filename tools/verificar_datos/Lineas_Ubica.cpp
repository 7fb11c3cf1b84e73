/*
 * Cuts the text into views over the caller's buffer, which must outlive them.
 */
#include "Lineas_Ubica.h"

namespace {

constexpr char Fin_De_Texto = 0x1A;

bool Solo_Retornos(std::string_view Linea) {
    return Linea.find_first_not_of('\r') == std::string_view::npos;
}

} // namespace

std::vector<std::string_view> Lineas_Ubica(std::string_view Contenido) {
    // Without a Ctrl-Z, find returns npos and substr keeps the whole text.
    Contenido = Contenido.substr(0, Contenido.find(Fin_De_Texto));
    std::vector<std::string_view> Lineas;
    while (!Contenido.empty()) {
        const auto Salto = Contenido.find('\n');
        if (Salto == std::string_view::npos) {
            if (!Solo_Retornos(Contenido)) {
                Lineas.push_back(Contenido);
            }
            break;
        }
        // Empty lines are kept so that numbering holds: "a\n\nb" gives three lines.
        Lineas.push_back(Contenido.substr(0, Salto));
        Contenido.remove_prefix(Salto + 1);
    }
    return Lineas;
}
