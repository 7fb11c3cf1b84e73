#include "Texto.h"

#include "Bytes_Marcados.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr std::uint64_t Bits_Altos = 0x8080808080808080ull;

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

std::uint64_t Leer_Byte(const char* Byte, std::size_t Lugar) {
    return std::uint64_t{static_cast<unsigned char>(*Byte)} << 8 * Lugar;
}

// Los Cuantos (1 … 7) bytes de Bytes como número, sin leer más allá de ellos: con dos o tres
// lecturas que se solapan, cuyos bytes comunes coinciden.
std::uint64_t Leer_Menos_De_Ocho(const char* Bytes, std::size_t Cuantos) {
    if (Cuantos >= 4) {
        return std::uint64_t{Bytes_Marcados::Cargar_Ascendente<std::uint32_t>(Bytes)} |
               std::uint64_t{Bytes_Marcados::Cargar_Ascendente<std::uint32_t>(Bytes + Cuantos - 4)}
                   << 8 * (Cuantos - 4);
    }
    return Leer_Byte(Bytes, 0) | Leer_Byte(Bytes + Cuantos / 2, Cuantos / 2) |
           Leer_Byte(Bytes + Cuantos - 1, Cuantos - 1);
}

// Convierte los Cuantos (hasta ocho) primeros bytes de Grupo, que tiene a cero los demás. Cada
// tramo ASCII sale con una sola escritura de ocho bytes, cuyo sobrante pisa lo siguiente; solo los
// bytes altos, pocos en los nombres, pasan por la tabla.
char* Convertir_Grupo(std::uint64_t Grupo, std::size_t Cuantos, char* Salida) {
    std::uint64_t Altos = Grupo & Bits_Altos;
    while (Altos != 0) {
        const auto Ascii = static_cast<std::size_t>(std::countr_zero(Altos)) / 8;
        Bytes_Marcados::Guardar_Ascendente(Salida, Grupo);
        Salida = Escribir_Utf8(Salida + Ascii, static_cast<char>(Grupo >> 8 * Ascii));
        // En dos desplazamientos: uno de 64 bits no está definido.
        Grupo = Grupo >> 8 * Ascii >> 8;
        Altos = Altos >> 8 * Ascii >> 8;
        Cuantos -= Ascii + 1;
    }
    Bytes_Marcados::Guardar_Ascendente(Salida, Grupo);
    return Salida + Cuantos;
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

// El primer grupo de un número, sin ceros delante: sus cifras al principio y cuántas son.
struct TGrupo_Inicial {
    std::array<char, 3> Cifras;
    std::uint8_t Longitud;
};

constexpr std::array<TGrupo_Inicial, 1000> Grupos_Iniciales = [] {
    std::array<TGrupo_Inicial, 1000> Grupos{};
    for (int Grupo = 0; Grupo < 1000; ++Grupo) {
        const std::uint8_t Longitud = Grupo >= 100 ? 3 : Grupo >= 10 ? 2 : 1;
        for (std::uint8_t Cifra = 0; Cifra < Longitud; ++Cifra) {
            Grupos[Grupo].Cifras[Cifra] = Grupos_De_Tres[Grupo][3 - Longitud + Cifra];
        }
        Grupos[Grupo].Longitud = Longitud;
    }
    return Grupos;
}();

} // namespace

// Cada grupo escribe ocho bytes aunque avance menos: tras los tres bytes por byte de entrada
// hacen falta ocho de holgura.
std::size_t Espacio_Utf8(std::size_t Bytes) {
    return 3 * Bytes + 8;
}

char* Convertir_A_Utf8(std::string_view Texto, char* Salida) {
    const char* Bytes = Texto.data();
    std::size_t Resto = Texto.size();
    for (; Resto >= 8; Bytes += 8, Resto -= 8) {
        Salida =
            Convertir_Grupo(Bytes_Marcados::Cargar_Ascendente<std::uint64_t>(Bytes), 8, Salida);
    }
    if (Resto == 0) {
        return Salida;
    }
    // Tras un grupo entero, el resto sale de los ocho últimos bytes, que se solapan con él.
    const std::uint64_t Ultimos =
        Texto.size() >= 8
            ? Bytes_Marcados::Cargar_Ascendente<std::uint64_t>(Bytes + Resto - 8) >> 8 * (8 - Resto)
            : Leer_Menos_De_Ocho(Bytes, Resto);
    return Convertir_Grupo(Ultimos, Resto, Salida);
}

std::string Windows1252_A_Utf8(std::string_view Texto) {
    std::string Resultado(Espacio_Utf8(Texto.size()), '\0');
    const char* const Fin = Convertir_A_Utf8(Texto, Resultado.data());
    Resultado.resize(static_cast<std::size_t>(Fin - Resultado.data()));
    return Resultado;
}

// Signo, diez cifras, tres separadores y el byte de más que escribe el primer grupo.
std::size_t Espacio_Numero(std::string_view Separador) {
    return 12 + 3 * Separador.size();
}

// El número se parte en grupos de tres cifras, que salen de las tablas: el primero sin ceros
// delante, los demás enteros y cada uno tras un separador.
char* Escribir_Numero(std::int32_t Valor, std::string_view Separador, char* Salida) {
    if (Valor == 0) {
        return Salida;
    }
    auto Magnitud = static_cast<std::uint32_t>(Valor);
    if (Valor < 0) {
        Magnitud = 0u - Magnitud;
        *Salida++ = '-';
    }
    std::array<unsigned, 4> Grupos;
    std::size_t Total = 0;
    for (; Magnitud != 0; Magnitud /= 1000) {
        Grupos[Total++] = Magnitud % 1000;
    }
    // Se copian los cuatro bytes de la entrada; lo que sobra lo pisa lo siguiente.
    const TGrupo_Inicial& Primero = Grupos_Iniciales[Grupos[Total - 1]];
    std::memcpy(Salida, &Primero, sizeof Primero);
    Salida += Primero.Longitud;
    for (std::size_t Grupo = Total - 1; Grupo-- > 0;) {
        // El separador de casi todas las configuraciones es un solo byte.
        if (Separador.size() == 1) {
            *Salida++ = Separador.front();
        } else {
            Salida = std::copy(Separador.begin(), Separador.end(), Salida);
        }
        std::memcpy(Salida, Grupos_De_Tres[Grupos[Grupo]].data(), 3);
        Salida += 3;
    }
    return Salida;
}

std::string Formato_Numero(std::int32_t Valor, std::string_view Separador) {
    std::string Texto(Espacio_Numero(Separador), '\0');
    const char* const Fin = Escribir_Numero(Valor, Separador, Texto.data());
    Texto.resize(static_cast<std::size_t>(Fin - Texto.data()));
    return Texto;
}
