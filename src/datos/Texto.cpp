#include "Texto.h"

#include "Bytes_Marcados.h"

#include <array>
#include <clocale>
#include <cstring>

namespace {

// Puntos de código de los bytes 0x80 … 0x9F; los cinco sin definir quedan como U+0081 … U+009D.
constexpr std::array<char32_t, 32> Windows1252_80_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t Punto_De_Codigo(unsigned char Byte) {
    if (Byte >= 0x80 && Byte <= 0x9F) {
        return Windows1252_80_9F[Byte - 0x80];
    }
    return Byte;
}

// Los bytes UTF-8 de un byte Windows-1252, seguidos de su número; se copian los cuatro de una
// vez y la salida avanza solo Longitud.
struct TUtf8 {
    std::array<char, 3> Bytes;
    std::uint8_t Longitud;
};

// Solo hace falta el plano básico: ningún punto de la tabla pasa de U+FFFF.
constexpr TUtf8 Utf8_De(char32_t Punto) {
    if (Punto < 0x80) {
        return {{static_cast<char>(Punto), 0, 0}, 1};
    }
    if (Punto < 0x800) {
        return {
            {static_cast<char>(0xC0 | (Punto >> 6)), static_cast<char>(0x80 | (Punto & 0x3F)), 0},
            2};
    }
    return {{static_cast<char>(0xE0 | (Punto >> 12)),
             static_cast<char>(0x80 | ((Punto >> 6) & 0x3F)),
             static_cast<char>(0x80 | (Punto & 0x3F))},
            3};
}

constexpr std::array<TUtf8, 256> Tabla_Utf8 = [] {
    std::array<TUtf8, 256> Tabla{};
    for (int Byte = 0; Byte < 256; ++Byte) {
        Tabla[Byte] = Utf8_De(Punto_De_Codigo(static_cast<unsigned char>(Byte)));
    }
    return Tabla;
}();

// Escribe en Salida el UTF-8 de Byte (y un byte de más, que lo siguiente pisa) y la avanza.
char* Escribir_Utf8(char* Salida, char Byte) {
    const TUtf8& Utf8 = Tabla_Utf8[static_cast<unsigned char>(Byte)];
    std::memcpy(Salida, &Utf8, sizeof Utf8);
    return Salida + Utf8.Longitud;
}

// Convierte Texto en Salida, que ha de tener sitio para tres bytes por byte y uno de holgura.
// Todos los bytes por el mismo camino, sin saltos que dependan de cada uno: en los nombres las
// letras acentuadas caen en cualquier sitio.
char* Convertir_Bytes(std::string_view Texto, char* Salida) {
    for (const char Byte : Texto) {
        Salida = Escribir_Utf8(Salida, Byte);
    }
    return Salida;
}

// Si ningún byte pasa de 0x7F, mirando ocho a la vez; el último grupo se solapa con el anterior.
bool Solo_Ascii(std::string_view Texto) {
    constexpr std::uint64_t Altos = 0x8080808080808080ull;
    if (Texto.size() < 8) {
        unsigned Todos = 0;
        for (const char Letra : Texto) {
            Todos |= static_cast<unsigned char>(Letra);
        }
        return Todos < 0x80;
    }
    std::uint64_t Todos = 0;
    for (std::size_t Desde = 0; Desde + 8 < Texto.size(); Desde += 8) {
        Todos |= Bytes_Marcados::Cargar(Texto.data() + Desde);
    }
    Todos |= Bytes_Marcados::Cargar(Texto.data() + Texto.size() - 8);
    return (Todos & Altos) == 0;
}

// Los grupos de tres cifras, de "000" a "999".
constexpr std::array<std::array<char, 3>, 1000> Grupos_De_Tres = [] {
    std::array<std::array<char, 3>, 1000> Grupos{};
    for (int Grupo = 0; Grupo < 1000; ++Grupo) {
        Grupos[Grupo] = {static_cast<char>('0' + Grupo / 100),
                         static_cast<char>('0' + Grupo / 10 % 10),
                         static_cast<char>('0' + Grupo % 10)};
    }
    return Grupos;
}();

} // namespace

std::string Windows1252_A_Utf8(std::string_view Texto) {
    std::string Resultado;
    Windows1252_A_Utf8(Texto, Resultado);
    return Resultado;
}

// Un texto todo ASCII se copia tal cual. Si no, se escribe sobre Destino agrandado a lo más que
// puede ocupar y después se recorta: un búfer reutilizado ya tiene sitio y no pide memoria.
void Windows1252_A_Utf8(std::string_view Texto, std::string& Destino) {
    if (Solo_Ascii(Texto)) {
        Destino.append(Texto);
        return;
    }
    const std::size_t Antes = Destino.size();
    Destino.resize(Antes + 3 * Texto.size() + 1);
    const char* const Fin = Convertir_Bytes(Texto, Destino.data() + Antes);
    Destino.resize(static_cast<std::size_t>(Fin - Destino.data()));
}

std::string Formato_Numero(std::int32_t Valor, std::string_view Separador) {
    std::string Texto;
    Formato_Numero(Valor, Separador, Texto);
    return Texto;
}

// El número se parte en grupos de tres cifras, que salen de la tabla: el primero sin ceros
// delante, los demás enteros y cada uno tras un separador.
void Formato_Numero(std::int32_t Valor, std::string_view Separador, std::string& Destino) {
    if (Valor == 0) {
        return;
    }
    auto Magnitud = static_cast<std::uint32_t>(Valor);
    if (Valor < 0) {
        Magnitud = 0u - Magnitud;
        Destino += '-';
    }
    std::array<unsigned, 4> Grupos;
    std::size_t Total = 0;
    for (; Magnitud != 0; Magnitud /= 1000) {
        Grupos[Total++] = Magnitud % 1000;
    }
    const unsigned Primero = Grupos[Total - 1];
    const std::size_t Cifras = Primero >= 100 ? 3 : Primero >= 10 ? 2 : 1;
    Destino.append(Grupos_De_Tres[Primero].data() + 3 - Cifras, Cifras);
    for (std::size_t Grupo = Total - 1; Grupo-- > 0;) {
        Destino.append(Separador);
        Destino.append(Grupos_De_Tres[Grupos[Grupo]].data(), 3);
    }
}

std::string Separador_Miles_Locale() {
    const std::lconv* Convenciones = std::localeconv();
    if (Convenciones == nullptr || Convenciones->thousands_sep == nullptr) {
        return ",";
    }
    return Convenciones->thousands_sep;
}
