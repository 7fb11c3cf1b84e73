/*
 * Invents Spanish-looking place names by joining syllables picked with the caller's generator. The
 * UTF-8 tables are converted to one byte per character on first use and kept in function-local
 * statics. State names are a bare word, while other places insert a word into a template. The name
 * depends on the sequence of draws, so resizing a table or reordering the picks can change the
 * output for the same seed.
 */
#include "Nombres.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

// Los textos de este archivo están escritos en UTF-8 para que se lean; se pasan a
// Windows-1252 una sola vez. Solo usan caracteres hasta U+00FF, que ocupan un byte.
std::string A_Windows1252(std::string_view Utf8) {
    std::string Resultado;
    for (std::size_t I = 0; I < Utf8.size(); ++I) {
        const auto Byte = static_cast<unsigned char>(Utf8[I]);
        if (Byte == 0xC2 || Byte == 0xC3) {
            // Takes the continuation byte too, so each sequence must be complete. For ñ, C3 B1
            // gives 0xC0 from the lead byte and 0x31 from the second, joined as 0xF1.
            const auto Resto = static_cast<unsigned char>(Utf8[++I]) & 0x3F;
            Resultado += static_cast<char>(((Byte & 0x03) << 6) | Resto);
        } else {
            Resultado += static_cast<char>(Byte);
        }
    }
    return Resultado;
}

template <std::size_t Cantidad>
std::vector<std::string> Convertir(const std::array<std::string_view, Cantidad>& Textos) {
    std::vector<std::string> Resultado;
    for (const auto Texto : Textos) {
        Resultado.push_back(A_Windows1252(Texto));
    }
    return Resultado;
}

constexpr std::array<std::string_view, 34> Silabas_Iniciales{
    "ca", "ma", "la", "sa", "pa", "ba", "ta", "va",  "gua", "que", "chi", "mo",
    "lo", "to", "bo", "co", "ri", "mi", "ti", "ne",  "se",  "ñu",  "ña",  "ño",
    "ja", "yu", "za", "cu", "me", "a",  "e",  "güi", "i",   "o"};

constexpr std::array<std::string_view, 30> Silabas_Medias{
    "ra", "re", "ri",  "ro",  "na",  "ni",  "no",  "la",  "le", "li",
    "lo", "ca", "co",  "ta",  "te",  "to",  "lla", "rra", "ño", "ña",
    "bo", "da", "güe", "güi", "cha", "che", "gua", "do",  "pe", "sa"};

constexpr std::array<std::string_view, 14> Finales_Llanas{
    "ra", "na", "no", "to", "ca", "co", "les", "res", "nas", "sa", "ro", "lla", "do", "dad"};

constexpr std::array<std::string_view, 18> Finales_Agudas{"rá",  "rí", "ná",  "gón", "món", "ñón",
                                                          "tú",  "lí", "sé",  "bé",  "ró",  "tín",
                                                          "zón", "cí", "quí", "tó",  "ré",  "pú"};

// The bare mark fills three of the nine slots, which makes a plain word likelier than any single
// decorated form.
constexpr std::array<std::string_view, 9> Formas_Lugar{
    "%", "%", "%", "San %", "Santa %", "% del Río", "Villa %", "% de la Sierra", "Puerto %"};

// The reference points into Opciones, so that vector must outlive it; the callers here pass static
// ones.
const std::string& Elegir(TAzar& Azar, const std::vector<std::string>& Opciones) {
    return Opciones[Azar.Menor_Que(Opciones.size())];
}

char Mayuscula(char Letra) {
    const auto Byte = static_cast<unsigned char>(Letra);
    if (Byte >= 'a' && Byte <= 'z') {
        return static_cast<char>(Byte - 'a' + 'A');
    }
    // Outside a to z, ñ is the one letter that starts an initial syllable, so other accented
    // letters need no case here.
    if (Byte == 0xF1) {
        return static_cast<char>(0xD1); // ñ -> Ñ
    }
    return Letra;
}

std::string Palabra(TAzar& Azar) {
    static const auto Iniciales = Convertir(Silabas_Iniciales);
    static const auto Medias = Convertir(Silabas_Medias);
    static const auto Llanas = Convertir(Finales_Llanas);
    static const auto Agudas = Convertir(Finales_Agudas);

    std::string Resultado = Elegir(Azar, Iniciales);
    // Draws 0, 1 or 2 middle syllables: "ca", then "ra", then the ending "món" makes "Caramón".
    for (auto Medias_Restantes = Azar.Menor_Que(3); Medias_Restantes > 0; --Medias_Restantes) {
        Resultado += Elegir(Azar, Medias);
    }
    // The list is chosen before Elegir makes its own draw, so the order of the two draws is fixed.
    Resultado += Elegir(Azar, Azar.Uno_De(3) ? Agudas : Llanas);
    Resultado[0] = Mayuscula(Resultado[0]);
    return Resultado;
}

} // namespace

std::string Nombre_Estado(TAzar& Azar) {
    return Palabra(Azar);
}

std::string Nombre_Lugar(TAzar& Azar) {
    static const auto Formas = Convertir(Formas_Lugar);
    std::string Resultado = Elegir(Azar, Formas);
    // Each template holds one mark, so find succeeds; a template without it would make replace
    // throw std::out_of_range. "% del Río" with "Caramón" becomes "Caramón del Río".
    Resultado.replace(Resultado.find('%'), 1, Palabra(Azar));
    return Resultado;
}
