/*
 * Turns 64 bytes of text into three bit masks, for "/", for CR or LF, and for LF alone, with SSE2
 * compares where available and with 64-bit arithmetic otherwise. Calcular runs this over
 * consecutive blocks and stores the masks, so it has to run before Linea reads windows from them.
 */
#include "Marcas_Lineas.h"

#include "Bytes_Marcados.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
[[gnu::always_inline]] inline TMarcas Marcas_Vectoriales(const char* Bloque) {
    const __m128i Barra = _mm_set1_epi8('/');
    const __m128i Retorno = _mm_set1_epi8('\r');
    const __m128i Salto = _mm_set1_epi8('\n');
    unsigned Barras[4];
    unsigned Fines[4];
    unsigned Saltos[4];
    for (int Parte = 0; Parte < 4; ++Parte) {
        // The load is unaligned because a stretch can start at any byte of the text.
        const __m128i Bytes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(Bloque + 16 * Parte));
        const __m128i Son_Salto = _mm_cmpeq_epi8(Bytes, Salto);
        Barras[Parte] = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Bytes, Barra)));
        Fines[Parte] = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(Bytes, Retorno), Son_Salto)));
        Saltos[Parte] = static_cast<unsigned>(_mm_movemask_epi8(Son_Salto));
    }
    // Cada parte da 16 bits.
    const auto Juntar = [](const unsigned(&Partes)[4]) {
        // Widening to 64 bits comes before the shift by 32, which would be undefined on a 32-bit
        // unsigned.
        return std::uint64_t{Partes[0] | Partes[1] << 16} |
               std::uint64_t{Partes[2] | Partes[3] << 16} << 32;
    };
    return {Juntar(Barras), Juntar(Fines), Juntar(Saltos)};
}
#endif

} // namespace

TMarcas Marcas_Portables(const char* Bloque) {
    // El bit alto de cada byte marcado, llevado al bit de su posición.
    const auto Comprimir = [](std::uint64_t Marcados) {
        // After the shift, byte i leaves a lone bit at 8i, and the product carries it to bit 56 +
        // i without two terms ever meeting. With bytes 0 and 3 marked, 0x80000080 becomes
        // 0x01000001 and the result is 0x09.
        return ((Marcados >> 7) * 0x0102040810204080ull) >> 56;
    };
    TMarcas Marcas{0, 0, 0};
    for (int Parte = 0; Parte < 8; ++Parte) {
        const std::uint64_t Palabra =
            Bytes_Marcados::Cargar_Ascendente<std::uint64_t>(Bloque + 8 * Parte);
        const std::uint64_t Saltos = Bytes_Marcados::Iguales(Palabra, '\n');
        Marcas.Barras |= Comprimir(Bytes_Marcados::Iguales(Palabra, '/')) << (8 * Parte);
        Marcas.Fines |= Comprimir(Bytes_Marcados::Iguales(Palabra, '\r') | Saltos) << (8 * Parte);
        Marcas.Saltos |= Comprimir(Saltos) << (8 * Parte);
    }
    return Marcas;
}

namespace {

// En línea dentro de Calcular: se llama una vez cada 64 bytes.
[[gnu::always_inline]] inline TMarcas Marcas_En_Linea(const char* Bloque) {
#if defined(__SSE2__)
    return Marcas_Vectoriales(Bloque);
#else
    return Marcas_Portables(Bloque);
#endif
}

} // namespace

TMarcas Marcas_De_Bloque(const char* Bloque) {
    return Marcas_En_Linea(Bloque);
}

void TTramo_Marcas::Calcular(const char* Texto, std::size_t Desde, std::size_t Fin) {
    Base = Desde;
    for (std::size_t Bloque = 0; Bloque < Bloques_Calculados; ++Bloque) {
        const std::size_t Inicio = Desde + Bloque * Bytes_Ventana;
        const char* Bytes = Texto + Inicio;
        char Resto[Bytes_Ventana];
        // A block that crosses Fin goes through a zeroed copy, since zero matches none of the
        // three bytes. From Desde 0 with Fin 100, block 1 copies 36 bytes and later ones stay
        // empty.
        if (Inicio + Bytes_Ventana > Fin) {
            std::memset(Resto, 0, sizeof Resto);
            // Without this test, Fin - Inicio would wrap around for blocks wholly past the end.
            if (Inicio < Fin) {
                std::memcpy(Resto, Bytes, Fin - Inicio);
            }
            Bytes = Resto;
        }
        const TMarcas Marcas = Marcas_En_Linea(Bytes);
        Barras[Bloque] = Marcas.Barras;
        Fines[Bloque] = Marcas.Fines;
        Saltos[Bloque] = Marcas.Saltos;
    }
}
