#include "Texto_Visible.h"

namespace {

constexpr std::string_view Sustituto = "\xEF\xBF\xBD"; // U+FFFD

// El dibujo de un control de C0 (U+2400 + código) o de DEL (U+2421), en UTF-8.
void Agregar_Dibujo(std::string& Destino, unsigned char Control) {
    const unsigned Punto = 0x2400u + (Control == 0x7F ? 0x21u : Control);
    Destino += static_cast<char>(0xE0 | (Punto >> 12));
    Destino += static_cast<char>(0x80 | ((Punto >> 6) & 0x3F));
    Destino += static_cast<char>(0x80 | (Punto & 0x3F));
}

// Un control de C1 en UTF-8: 0xC2 seguido de 0x80 … 0x9F.
bool Es_C1(std::string_view Texto, std::size_t Lugar) {
    if (static_cast<unsigned char>(Texto[Lugar]) != 0xC2 || Lugar + 1 == Texto.size()) {
        return false;
    }
    const auto Siguiente = static_cast<unsigned char>(Texto[Lugar + 1]);
    return Siguiente >= 0x80 && Siguiente <= 0x9F;
}

} // namespace

std::string Texto_Visible(std::string_view Utf8) {
    std::string Visible;
    Visible.reserve(Utf8.size());
    for (std::size_t Lugar = 0; Lugar < Utf8.size(); ++Lugar) {
        const auto Byte = static_cast<unsigned char>(Utf8[Lugar]);
        if (Byte == '\t' || Byte == '\r' || Byte == '\n') {
            Visible += ' ';
        } else if (Byte < 0x20 || Byte == 0x7F) {
            Agregar_Dibujo(Visible, Byte);
        } else if (Es_C1(Utf8, Lugar)) {
            Visible += Sustituto;
            ++Lugar;
        } else {
            Visible += static_cast<char>(Byte);
        }
    }
    return Visible;
}
