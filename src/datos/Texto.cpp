#include "Texto.h"

#include <array>
#include <charconv>
#include <clocale>

namespace {

// Puntos de código de los bytes 0x80 … 0x9F; los cinco sin definir quedan como U+0081 … U+009D.
constexpr std::array<char32_t, 32> Windows1252_80_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t Punto_De_Codigo(unsigned char Byte) {
    if (Byte >= 0x80 && Byte <= 0x9F) {
        return Windows1252_80_9F[Byte - 0x80];
    }
    return Byte;
}

// Solo hace falta el plano básico: ningún punto de la tabla pasa de U+FFFF.
void Anadir_Utf8(std::string& Texto, char32_t Punto) {
    if (Punto < 0x80) {
        Texto += static_cast<char>(Punto);
    } else if (Punto < 0x800) {
        Texto += static_cast<char>(0xC0 | (Punto >> 6));
        Texto += static_cast<char>(0x80 | (Punto & 0x3F));
    } else {
        Texto += static_cast<char>(0xE0 | (Punto >> 12));
        Texto += static_cast<char>(0x80 | ((Punto >> 6) & 0x3F));
        Texto += static_cast<char>(0x80 | (Punto & 0x3F));
    }
}

} // namespace

std::string Windows1252_A_Utf8(std::string_view Texto) {
    std::string Resultado;
    Resultado.reserve(Texto.size());
    for (const char Letra : Texto) {
        Anadir_Utf8(Resultado, Punto_De_Codigo(static_cast<unsigned char>(Letra)));
    }
    return Resultado;
}

std::string Formato_Numero(std::int32_t Valor, std::string_view Separador) {
    if (Valor == 0) {
        return {};
    }
    const std::int64_t Magnitud = Valor < 0 ? -static_cast<std::int64_t>(Valor) : Valor;
    char Cifras[10];
    const auto Fin = std::to_chars(Cifras, Cifras + sizeof Cifras, Magnitud).ptr;
    const auto Total = static_cast<std::size_t>(Fin - Cifras);

    std::string Texto;
    if (Valor < 0) {
        Texto += '-';
    }
    for (std::size_t Cifra = 0; Cifra < Total; ++Cifra) {
        if (Cifra > 0 && (Total - Cifra) % 3 == 0) {
            Texto += Separador;
        }
        Texto += Cifras[Cifra];
    }
    return Texto;
}

std::string Separador_Miles_Locale() {
    const std::lconv* Convenciones = std::localeconv();
    if (Convenciones == nullptr || Convenciones->thousands_sep == nullptr) {
        return ",";
    }
    return Convenciones->thousands_sep;
}
