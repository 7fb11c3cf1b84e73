#include "Geografia.h"

#include "Bytes_Marcados.h"
#include "Error_Entrada_Salida.h"
#include "Lectura.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::uint32_t Sin_Entrada = std::numeric_limits<std::uint32_t>::max();
constexpr char Fin_De_Texto = 0x1A;
constexpr int Campos = 4;
// Desplazamientos y longitudes se guardan en 32 bits: un texto más largo no se puede guardar
// bien y se rechaza. Con él quedan acotados también cada campo y el número de líneas (cada
// una ocupa al menos un byte), así que las posiciones de la lista caben en 32 bits. No tiene
// prueba propia: pediría un Ubica.txt de más de 4 GiB.
constexpr std::size_t Maximo_Texto = std::numeric_limits<std::uint32_t>::max();
// Códigos que Buscar_Varias busca juntos, solapando sus fallos de caché.
constexpr std::size_t Tanda = 32;

std::uint64_t Mezclar(std::uint64_t Valor) {
    Valor = (Valor ^ (Valor >> 33)) * 0xFF51AFD7ED558CCDull;
    Valor = (Valor ^ (Valor >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return Valor ^ (Valor >> 33);
}

// Dispersión de 64 bits de una clave, ocho bytes a la vez.
std::uint64_t Dispersion_De(std::string_view Clave) {
    std::uint64_t Valor = Clave.size();
    for (; Clave.size() >= 8; Clave.remove_prefix(8)) {
        Valor = Mezclar(Valor ^ Bytes_Marcados::Cargar(Clave.data()));
    }
    std::uint64_t Resto = 0;
    for (const char Byte : Clave) {
        Resto = Resto << 8 | static_cast<unsigned char>(Byte);
    }
    return Mezclar(Valor ^ Resto ^ 0x9E3779B97F4A7C15ull);
}

std::uint32_t Etiqueta(std::uint64_t Dispersion) {
    return static_cast<std::uint32_t>(Dispersion >> 32);
}

// Una clave empaquetada lleva su número de cifras encima de Bits_Cifras bits de cifras.
constexpr int Bits_Cifras = 60;
constexpr std::size_t Cifras_En_Bytes = 8;
constexpr std::size_t Maximo_Cifras = 15;

// Empaquetar (abajo) para una clave de más de ocho cifras.
template <bool Saltar_Guiones> std::uint64_t Empaquetar_Larga(std::string_view Texto) {
    std::uint64_t Cuartetos = 0;
    std::size_t Cifras = 0;
    for (const char Letra : Texto) {
        if (Saltar_Guiones && Letra == '-') {
            continue;
        }
        const std::uint64_t Cifra = static_cast<unsigned char>(Letra) - unsigned{'0'};
        if (Cifra > 9 || Cifras == Maximo_Cifras) {
            return 0;
        }
        Cuartetos = Cuartetos << 4 | Cifra;
        ++Cifras;
    }
    return std::uint64_t{Cifras} << Bits_Cifras | Cuartetos;
}

// Una clave de 1 a 15 cifras ASCII se guarda entera en 64 bits: su número de cifras en los
// cuatro bits altos y, debajo, hasta ocho cifras un byte cada una (la primera en el byte bajo)
// o, si son más, cuatro bits cada una (la primera en los más altos). Dos claves distintas nunca
// dan el mismo valor y ninguna da 0. Cualquier otra clave da 0 y se compara por sus bytes. Con
// Saltar_Guiones, Texto es un código como "01-02-03" y sus "-" no cuentan.
template <bool Saltar_Guiones> std::uint64_t Empaquetar(std::string_view Texto) {
    // La primera cifra queda en el más alto de los bytes usados: se les da la vuelta al final.
    std::uint64_t Bytes = 0;
    std::size_t Cifras = 0;
    for (const char Letra : Texto) {
        if (Saltar_Guiones && Letra == '-') {
            continue;
        }
        const std::uint64_t Cifra = static_cast<unsigned char>(Letra) - unsigned{'0'};
        if (Cifra > 9) {
            return 0;
        }
        if (Cifras == Cifras_En_Bytes) {
            return Empaquetar_Larga<Saltar_Guiones>(Texto);
        }
        Bytes = Bytes << 8 | Cifra;
        ++Cifras;
    }
    if (Cifras == 0) {
        return 0;
    }
    return std::uint64_t{Cifras} << Bits_Cifras |
           __builtin_bswap64(Bytes) >> (8 * (Cifras_En_Bytes - Cifras));
}

// Las cifras de un byte de código tal como lo escribe Codigo_Texto (al menos dos), ya puestas
// como las pone Empaquetar: un byte cada una (la primera en el byte bajo) y cuatro bits cada una
// (la primera en los más altos).
struct TCifras_Byte {
    std::uint32_t Bytes;
    std::uint16_t Cuartetos;
    std::uint8_t Cifras;
};

constexpr std::array<TCifras_Byte, 256> Cifras_Bytes = [] {
    std::array<TCifras_Byte, 256> Todas{};
    for (unsigned Byte = 0; Byte < 256; ++Byte) {
        TCifras_Byte& Cifras = Todas[Byte];
        const unsigned Centenas = Byte / 100, Decenas = Byte / 10 % 10, Unidades = Byte % 10;
        if (Byte >= 100) {
            Cifras = {Centenas | Decenas << 8 | Unidades << 16,
                      static_cast<std::uint16_t>(Centenas << 8 | Decenas << 4 | Unidades), 3};
        } else {
            Cifras = {Decenas | Unidades << 8, static_cast<std::uint16_t>(Decenas << 4 | Unidades),
                      2};
        }
    }
    return Todas;
}();

// Empaquetar<true>(Codigo_Texto(Ficha)), sin escribir el texto: de seis a nueve cifras.
std::uint64_t Empaquetar_Codigo(const TFicha& Ficha) {
    const TCifras_Byte& Primero = Cifras_Bytes[Ficha.Codigo[0]];
    const TCifras_Byte& Segundo = Cifras_Bytes[Ficha.Codigo[1]];
    const TCifras_Byte& Tercero = Cifras_Bytes[Ficha.Codigo[2]];
    const std::uint64_t Cifras = std::uint64_t{Primero.Cifras} + Segundo.Cifras + Tercero.Cifras;
    if (Cifras <= Cifras_En_Bytes) {
        return Cifras << Bits_Cifras | Primero.Bytes |
               std::uint64_t{Segundo.Bytes} << 8 * Primero.Cifras |
               std::uint64_t{Tercero.Bytes} << 8 * (Primero.Cifras + Segundo.Cifras);
    }
    return Cifras << Bits_Cifras |
           std::uint64_t{Primero.Cuartetos} << 4 * (Segundo.Cifras + Tercero.Cifras) |
           std::uint64_t{Segundo.Cuartetos} << 4 * Tercero.Cifras | Tercero.Cuartetos;
}

constexpr std::uint64_t Sin_Cifras = ~std::uint64_t{0};

// Los Cuantos (1 a 8) primeros bytes de Palabra (cargada con Cargar_Ascendente) en su valor, de
// 0 a 9, y los demás en 0; Sin_Cifras si alguno no es una cifra.
std::uint64_t Cifras_De_Palabra(std::uint64_t Palabra, std::size_t Cuantos) {
    const std::uint64_t Cifras =
        (Palabra ^ Bytes_Marcados::Unos * '0') & ~std::uint64_t{0} >> (64 - 8 * Cuantos);
    // Un byte que no es cifra tiene algún bit alto, o pasa de 9 y llega a 16 sumándole 6.
    if ((Cifras & 0xF0F0F0F0F0F0F0F0ull) != 0 ||
        ((Cifras + Bytes_Marcados::Unos * 6) & Bytes_Marcados::Unos * 0x10) != 0) {
        return Sin_Cifras;
    }
    return Cifras;
}

// Las Cuantas (1 a 8) cifras de Cifras_De_Palabra, cuatro bits cada una y la primera arriba.
std::uint64_t Cuartetos_De(std::uint64_t Cifras, std::size_t Cuantas) {
    std::uint64_t Junto = __builtin_bswap64(Cifras);
    Junto = (Junto | Junto >> 4) & 0x00FF00FF00FF00FFull;
    Junto = (Junto | Junto >> 8) & 0x0000FFFF0000FFFFull;
    Junto = (Junto | Junto >> 16) & 0xFFFFFFFFull;
    return Junto >> (4 * (8 - Cuantas));
}

// Lo mismo que Empaquetar<false> para los Longitud bytes de Bytes, ocho a la vez; tras Bytes
// tiene que haber 16 bytes que se puedan leer.
inline std::uint64_t Empaquetar_Cifras(const char* Bytes, std::size_t Longitud) {
    if (Longitud - 1 >= Maximo_Cifras) {
        return 0;
    }
    const std::uint64_t Cantidad = std::uint64_t{Longitud} << Bits_Cifras;
    const std::uint64_t Primeras =
        Cifras_De_Palabra(Bytes_Marcados::Cargar_Ascendente<std::uint64_t>(Bytes),
                          std::min(Longitud, Cifras_En_Bytes));
    if (Primeras == Sin_Cifras) {
        return 0;
    }
    if (Longitud <= Cifras_En_Bytes) {
        return Cantidad | Primeras;
    }
    const std::size_t Restantes = Longitud - Cifras_En_Bytes;
    const std::uint64_t Siguientes =
        Cifras_De_Palabra(Bytes_Marcados::Cargar_Ascendente<std::uint64_t>(Bytes + 8), Restantes);
    if (Siguientes == Sin_Cifras) {
        return 0;
    }
    return Cantidad | Cuartetos_De(Primeras, Cifras_En_Bytes) << (4 * Restantes) |
           Cuartetos_De(Siguientes, Restantes);
}

// Las marcas de los bytes que parten las líneas, un bit por byte: el bit i es el byte i.
struct TMarcas {
    std::uint64_t Barras; // "/"
    std::uint64_t Fines;  // CR o LF
    std::uint64_t Saltos; // LF
};

// Una ventana son las marcas de 64 bytes seguidos. Su último bit hace de tope: lo que no está
// antes no cuenta como hallado en ella.
constexpr std::uint32_t Bytes_Ventana = 64;
constexpr std::uint32_t Tope_Ventana = Bytes_Ventana - 1;

// La posición de la primera marca, o Tope_Ventana si no hay ninguna antes.
std::uint32_t Primera_Marca(std::uint64_t Marcas) {
    return static_cast<std::uint32_t>(std::countr_zero(Marcas | std::uint64_t{1} << Tope_Ventana));
}

TMarcas Marcas_De_Bloque(const char* Bloque) {
    TMarcas Marcas{0, 0, 0};
#if defined(__SSE2__)
    const __m128i Barra = _mm_set1_epi8('/');
    const __m128i Retorno = _mm_set1_epi8('\r');
    const __m128i Salto = _mm_set1_epi8('\n');
    unsigned Barras[4];
    unsigned Fines[4];
    unsigned Saltos[4];
    for (int Parte = 0; Parte < 4; ++Parte) {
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
        return std::uint64_t{Partes[0] | Partes[1] << 16} |
               std::uint64_t{Partes[2] | Partes[3] << 16} << 32;
    };
    Marcas = {Juntar(Barras), Juntar(Fines), Juntar(Saltos)};
#else
    // El bit alto de cada byte marcado, llevado al bit de su posición.
    const auto Comprimir = [](std::uint64_t Marcados) {
        return ((Marcados >> 7) * 0x0102040810204080ull) >> 56;
    };
    for (int Parte = 0; Parte < 8; ++Parte) {
        const std::uint64_t Palabra =
            Bytes_Marcados::Cargar_Ascendente<std::uint64_t>(Bloque + 8 * Parte);
        const std::uint64_t Saltos = Bytes_Marcados::Iguales(Palabra, '\n');
        Marcas.Barras |= Comprimir(Bytes_Marcados::Iguales(Palabra, '/')) << (8 * Parte);
        Marcas.Fines |= Comprimir(Bytes_Marcados::Iguales(Palabra, '\r') | Saltos) << (8 * Parte);
        Marcas.Saltos |= Comprimir(Saltos) << (8 * Parte);
    }
#endif
    return Marcas;
}

// Lo que dicen las marcas de una línea, en bytes desde su inicio: dónde están sus cuatro
// primeras "/", su primer CR o LF y su primer LF. Lo que no está en sus primeros Alcance_Linea
// bytes vale Alcance_Linea o más.
struct TLinea_Marcada {
    std::uint32_t Barra[Campos];
    std::uint32_t Fin_Campos;
    std::uint32_t Salto;
};

constexpr std::uint32_t Alcance_Linea = 2 * Tope_Ventana;

// Las marcas de un tramo de texto, por bloques de 64 bytes, para leer de ellas las de una
// línea que empiece en cualquier posición del tramo.
class TTramo_Marcas {
public:
    static constexpr std::size_t Bloques = 64;

    // Calcula las marcas desde Desde; lo que pasa de Fin no tiene ninguna.
    void Calcular(const char* Texto, std::size_t Desde, std::size_t Fin) {
        Base = Desde;
        for (std::size_t Bloque = 0; Bloque < Bloques_Calculados; ++Bloque) {
            const std::size_t Inicio = Desde + Bloque * Bytes_Ventana;
            const char* Bytes = Texto + Inicio;
            char Resto[Bytes_Ventana];
            if (Inicio + Bytes_Ventana > Fin) {
                std::memset(Resto, 0, sizeof Resto);
                if (Inicio < Fin) {
                    std::memcpy(Resto, Bytes, Fin - Inicio);
                }
                Bytes = Resto;
            }
            const TMarcas Marcas = Marcas_De_Bloque(Bytes);
            Barras[Bloque] = Marcas.Barras;
            Fines[Bloque] = Marcas.Fines;
            Saltos[Bloque] = Marcas.Saltos;
        }
    }

    // Hasta dónde puede empezar una línea.
    std::size_t Fin() const noexcept { return Base + Bloques * Bytes_Ventana; }

    // Las marcas de la línea que empieza en Inicio, entre Base y Fin(). Casi siempre basta una
    // ventana; una segunda, si en la primera no está el LF.
    TLinea_Marcada Linea(std::size_t Inicio) const noexcept {
        const TMarcas Primera = Ventana(Inicio);
        TLinea_Marcada Marcada{};
        std::uint64_t Barras_Ventana = Primera.Barras;
        for (std::uint32_t& Lugar : Marcada.Barra) {
            Lugar = Primera_Marca(Barras_Ventana);
            Barras_Ventana &= Barras_Ventana - 1;
        }
        Marcada.Fin_Campos = Primera_Marca(Primera.Fines);
        Marcada.Salto = Primera_Marca(Primera.Saltos);
        if (Marcada.Salto == Tope_Ventana) {
            // La segunda empieza en el tope de la primera: lo que estaba en él sale ahora.
            const TMarcas Segunda = Ventana(Inicio + Tope_Ventana);
            // Sin CR ni LF en la primera, las "/" que faltan pueden estar en la segunda.
            if (Marcada.Fin_Campos == Tope_Ventana) {
                Barras_Ventana = Segunda.Barras;
                for (std::uint32_t& Lugar : Marcada.Barra) {
                    if (Lugar == Tope_Ventana) {
                        Lugar += Primera_Marca(Barras_Ventana);
                        Barras_Ventana &= Barras_Ventana - 1;
                    }
                }
                Marcada.Fin_Campos += Primera_Marca(Segunda.Fines);
            }
            Marcada.Salto += Primera_Marca(Segunda.Saltos);
        }
        return Marcada;
    }

private:
    // Una ventana puede empezar hasta Tope_Ventana bytes después de Fin() y tomar un bloque más.
    static constexpr std::size_t Bloques_Calculados = Bloques + 2;

    // Las marcas de los 64 bytes desde Posicion.
    TMarcas Ventana(std::size_t Posicion) const noexcept {
        const std::size_t Bloque = (Posicion - Base) / Bytes_Ventana;
        const auto Desplazamiento = static_cast<unsigned>((Posicion - Base) % Bytes_Ventana);
        const auto Juntar = [&](const std::array<std::uint64_t, Bloques_Calculados>& Marcas) {
            // Dos pasos: desplazar 64 bits de una vez no está definido.
            return Marcas[Bloque] >> Desplazamiento | (Marcas[Bloque + 1] << 1)
                                                          << (Tope_Ventana - Desplazamiento);
        };
        return {Juntar(Barras), Juntar(Fines), Juntar(Saltos)};
    }

    std::size_t Base = 0;
    std::array<std::uint64_t, Bloques_Calculados> Barras;
    std::array<std::uint64_t, Bloques_Calculados> Fines;
    std::array<std::uint64_t, Bloques_Calculados> Saltos;
};

// Lo que precede al último fin de línea, incluido: las líneas que se leyeron enteras.
std::size_t Fin_De_Lineas_Completas(std::string_view Texto) {
    const auto Salto = Texto.rfind('\n');
    return Salto == std::string_view::npos ? 0 : Salto + 1;
}

} // namespace

void TLista_Geografia::Cargar(const std::string& Ruta) {
    Vaciar();
    Geografia_Cargada = true;
    if (const auto Fallo = Leer_Todo(Ruta, Textos)) {
        Textos.resize(Fin_De_Lineas_Completas(std::string_view(Textos.data(), Textos.size())));
        Analizar(0);
        throw *Fallo;
    }
    Analizar(0);
}

void TLista_Geografia::Interpretar(std::string_view Contenido) {
    const std::size_t Desde = Textos.size();
    Textos.insert(Textos.end(), Contenido.begin(), Contenido.end());
    Analizar(Desde);
}

void TLista_Geografia::Analizar(std::size_t Desde) {
    Geografia_Cargada = true;
    if (Textos.size() == Desde) {
        return;
    }
    if (const void* Fin_Texto =
            std::memchr(Textos.data() + Desde, Fin_De_Texto, Textos.size() - Desde)) {
        Textos.resize(
            static_cast<std::size_t>(static_cast<const char*>(Fin_Texto) - Textos.data()));
    }
    if (Textos.size() > Maximo_Texto) {
        Textos.resize(Desde);
        Textos.shrink_to_fit();
        throw TError_Entrada_Salida(EFBIG, "File too large: more than " +
                                               std::to_string(Maximo_Texto) + " bytes");
    }
    const std::string_view Nuevo(Textos.data() + Desde, Textos.size() - Desde);
    const std::size_t Primera_Entrada = Lista.size();
    Reservar_Entradas(Nuevo);
    const std::size_t Fin_Completas = Desde + Fin_De_Lineas_Completas(Nuevo);
    Partir_Lineas(Desde, Fin_Completas);
    // Lo que sigue al último LF es otra línea solo si tiene algo más que CR.
    if (Fin_Completas < Textos.size()) {
        Partir_Linea_Aparte(Fin_Completas, Textos.size());
    }
    if (Lista.capacity() > Lista.size() + Lista.size() / 4) {
        Lista.shrink_to_fit();
    }
    Indexar_Desde(Primera_Entrada);
}

// Reserva para las líneas de Texto según la longitud media de las de sus primeros 16 KiB:
// contarlas todas costaría otro recorrido entero.
void TLista_Geografia::Reservar_Entradas(std::string_view Texto) {
    const std::string_view Muestra = Texto.substr(0, 16384);
    if (Muestra.empty()) {
        return;
    }
    const auto Lineas_Muestra =
        static_cast<std::size_t>(std::count(Muestra.begin(), Muestra.end(), '\n')) + 1;
    const std::size_t Previstas = Lineas_Muestra * Texto.size() / Muestra.size() * 21 / 20 + 16;
    Lista.reserve(Lista.size() + Previstas);
}

// Casi todas las líneas tienen su LF a menos de Alcance_Linea bytes y sus cuatro "/" antes del
// primer CR o LF: sus campos salen de las marcas del tramo, sin recorrer sus bytes. Las demás
// van por Partir_Linea.
void TLista_Geografia::Partir_Lineas(std::size_t Desde, std::size_t Fin) {
    // Partir_Linea puede quitar bytes de una línea, pero no mueve ni acorta los Textos.
    const std::string_view Texto(Textos.data(), Textos.size());
    TTramo_Marcas Tramo;
    for (std::size_t Inicio = Desde; Inicio < Fin;) {
        Tramo.Calcular(Texto.data(), Inicio, Fin);
        for (const std::size_t Fin_Tramo = std::min(Fin, Tramo.Fin()); Inicio < Fin_Tramo;) {
            const TLinea_Marcada Linea = Tramo.Linea(Inicio);
            const std::uint32_t* const Barra = Linea.Barra;
            if (Barra[3] < Linea.Fin_Campos && Linea.Salto < Alcance_Linea) {
                Anadir_Entrada(Texto, static_cast<std::uint32_t>(Inicio),
                               {Barra[0], Barra[1] - Barra[0] - 1, Barra[2] - Barra[1] - 1,
                                Barra[3] - Barra[2] - 1});
                Inicio += Linea.Salto + std::size_t{1};
            } else {
                Inicio = Partir_Linea(Inicio, Fin);
            }
        }
    }
}

std::size_t TLista_Geografia::Partir_Linea(std::size_t Inicio, std::size_t Fin) {
    const char* const Texto = Textos.data();
    const auto Salto = static_cast<std::size_t>(
        static_cast<const char*>(std::memchr(Texto + Inicio, '\n', Fin - Inicio)) - Texto);
    TLongitudes Longitudes{0, 0, 0, 0};
    std::size_t Campo_Inicio = Inicio;
    for (std::uint32_t& Longitud : Longitudes) {
        const void* const Barra = std::memchr(Texto + Campo_Inicio, '/', Salto - Campo_Inicio);
        if (Barra == nullptr) {
            break;
        }
        const auto Lugar = static_cast<std::size_t>(static_cast<const char*>(Barra) - Texto);
        Longitud = static_cast<std::uint32_t>(Lugar - Campo_Inicio);
        Campo_Inicio = Lugar + 1;
    }
    // Un CR antes de la última "/" que cierra un campo está dentro de un campo.
    if (std::memchr(Texto + Inicio, '\r', Campo_Inicio - Inicio) != nullptr) {
        Partir_Linea_Aparte(Inicio, Salto);
    } else {
        Anadir_Entrada({Texto, Textos.size()}, static_cast<std::uint32_t>(Inicio), Longitudes);
    }
    return Salto + 1;
}

void TLista_Geografia::Partir_Linea_Aparte(std::size_t Inicio, std::size_t Fin) {
    char* const Linea = Textos.data() + Inicio;
    std::string_view Resto(
        Linea, static_cast<std::size_t>(std::remove(Linea, Linea + (Fin - Inicio), '\r') - Linea));
    // Solo puede quedar vacío lo que sigue al último LF (una línea rehecha tiene alguna "/"):
    // entonces no es otra línea.
    if (Resto.empty()) {
        return;
    }
    TLongitudes Longitudes{0, 0, 0, 0};
    for (std::uint32_t& Longitud : Longitudes) {
        const auto Barra = Resto.find('/');
        if (Barra == std::string_view::npos) {
            break;
        }
        Longitud = static_cast<std::uint32_t>(Barra);
        Resto.remove_prefix(Barra + 1);
    }
    Anadir_Entrada({Textos.data(), Textos.size()}, static_cast<std::uint32_t>(Inicio), Longitudes);
}

inline void TLista_Geografia::Anadir_Entrada(std::string_view Texto, std::uint32_t Inicio,
                                             TLongitudes Longitud) {
    const std::uint64_t Clave = Inicio + std::size_t{16} <= Texto.size()
                                    ? Empaquetar_Cifras(Texto.data() + Inicio, Longitud[0])
                                    : Empaquetar<false>(Texto.substr(Inicio, Longitud[0]));
    Lista.push_back({Clave, Inicio, {Longitud[0], Longitud[1], Longitud[2], Longitud[3]}});
}

TUbicacion TLista_Geografia::Buscar(std::string_view Codigo_Texto) const {
    TUbicacion Ubicacion;
    Buscar_Varias({&Codigo_Texto, 1}, {&Ubicacion, 1});
    return Ubicacion;
}

void TLista_Geografia::Buscar_Varias(std::span<const std::string_view> Codigos,
                                     std::span<TUbicacion> Salida) const {
    Buscar_Por_Tandas(Codigos.size(), Salida,
                      [this, Codigos](std::size_t Cual, TUbicacion& Ubicacion) {
                          const std::uint64_t Clave = Empaquetar<true>(Codigos[Cual]);
                          if (Clave == 0) {
                              Ubicacion = Buscar_Sin_Empaquetar(Codigos[Cual]);
                          }
                          return Clave;
                      });
}

void TLista_Geografia::Buscar_Varias(std::span<const TFicha> Fichas,
                                     std::span<TUbicacion> Salida) const {
    Buscar_Por_Tandas(Fichas.size(), Salida, [Fichas](std::size_t Cual, TUbicacion&) {
        return Empaquetar_Codigo(Fichas[Cual]);
    });
}

template <typename TClave_De>
void TLista_Geografia::Buscar_Por_Tandas(std::size_t Total, std::span<TUbicacion> Salida,
                                         TClave_De&& Clave_De) const {
    if (Salida.size() < Total) {
        throw std::invalid_argument("Buscar_Varias: la salida es más corta que los códigos");
    }
    if (!Geografia_Cargada || Indice.empty()) {
        std::fill_n(Salida.begin(), Total, TUbicacion{});
        return;
    }
    std::array<std::uint64_t, Tanda> Claves;
    for (std::size_t Desde = 0; Desde < Total; Desde += Tanda) {
        const std::size_t Cuantos = std::min(Tanda, Total - Desde);
        for (std::size_t Cual = 0; Cual < Cuantos; ++Cual) {
            Claves[Cual] = Clave_De(Desde + Cual, Salida[Desde + Cual]);
        }
        Buscar_Tanda(std::span(Claves.data(), Cuantos), Salida.subspan(Desde, Cuantos));
    }
}

// Cada paso depende de una lectura del anterior que casi siempre falla en la caché; al dar
// cada paso para todas las claves antes del siguiente, esas esperas corren a la vez.
void TLista_Geografia::Buscar_Tanda(std::span<const std::uint64_t> Claves,
                                    std::span<TUbicacion> Salida) const {
    const std::size_t Mascara = Indice.size() - 1;
    std::array<std::uint64_t, Tanda> Dispersiones;
    std::array<std::size_t, Tanda> Huecos;
    for (std::size_t Cual = 0; Cual < Claves.size(); ++Cual) {
        Dispersiones[Cual] = Mezclar(Claves[Cual]);
        Huecos[Cual] = Dispersiones[Cual] & Mascara;
        __builtin_prefetch(&Indice[Huecos[Cual]]);
    }
    // El primer hueco con la etiqueta de la clave, sin mirar todavía ninguna entrada.
    for (std::size_t Cual = 0; Cual < Claves.size(); ++Cual) {
        if (Claves[Cual] != 0) {
            Huecos[Cual] = Candidato(Huecos[Cual], Etiqueta(Dispersiones[Cual]));
            if (Indice[Huecos[Cual]].Posicion != Sin_Entrada) {
                __builtin_prefetch(&Lista[Indice[Huecos[Cual]].Posicion]);
            }
        }
    }
    // La entrada confirma la clave; si la etiqueta coincidió por azar, el recorrido sigue.
    for (std::size_t Cual = 0; Cual < Claves.size(); ++Cual) {
        if (Claves[Cual] == 0) {
            continue;
        }
        std::size_t Hueco = Huecos[Cual];
        const std::uint32_t Posicion = Indice[Hueco].Posicion;
        if (Posicion != Sin_Entrada && Lista[Posicion].Clave != Claves[Cual]) {
            Hueco = Hueco_Empaquetada(Claves[Cual], Dispersiones[Cual], (Hueco + 1) & Mascara);
        }
        const std::uint32_t Hallada = Indice[Hueco].Posicion;
        Salida[Cual] = Hallada == Sin_Entrada ? TUbicacion{} : Nombres(Lista[Hallada]);
    }
}

TUbicacion TLista_Geografia::Buscar_Sin_Empaquetar(std::string_view Codigo_Texto) const {
    std::string Clave;
    Clave.reserve(Codigo_Texto.size());
    std::copy_if(Codigo_Texto.begin(), Codigo_Texto.end(), std::back_inserter(Clave),
                 [](char Letra) { return Letra != '-'; });
    const std::uint32_t Hallada = Indice[Hueco_Texto(Clave, Dispersion_De(Clave))].Posicion;
    return Hallada == Sin_Entrada ? TUbicacion{} : Nombres(Lista[Hallada]);
}

void TLista_Geografia::Liberar() {
    if (!Geografia_Cargada) {
        return;
    }
    Geografia_Cargada = false;
    Vaciar();
}

TGeografia TLista_Geografia::Entrada(std::size_t Indice_Entrada) const {
    const TEntrada& Entrada = Lista.at(Indice_Entrada);
    const TUbicacion Ubicacion = Nombres(Entrada);
    return {Campo(Entrada, 0), Ubicacion.Estado, Ubicacion.Distrito, Ubicacion.Municipio};
}

std::size_t TLista_Geografia::Memoria() const noexcept {
    return Textos.capacity() +
           Paginas_Grandes::Bytes_Reservados(Lista.capacity() * sizeof(TEntrada)) +
           Paginas_Grandes::Bytes_Reservados(Indice.capacity() * sizeof(THueco));
}

void TLista_Geografia::Vaciar() {
    TBufer().swap(Textos);
    decltype(Lista)().swap(Lista);
    decltype(Indice)().swap(Indice);
}

std::string_view TLista_Geografia::Campo(const TEntrada& Entrada, int Numero) const {
    if (Entrada.Longitud[Numero] == 0) {
        return {};
    }
    std::size_t Inicio = Entrada.Inicio;
    for (int Anterior = 0; Anterior < Numero; ++Anterior) {
        Inicio += Entrada.Longitud[Anterior] + std::size_t{1};
    }
    return {Textos.data() + Inicio, Entrada.Longitud[Numero]};
}

TUbicacion TLista_Geografia::Nombres(const TEntrada& Entrada) const {
    return {Campo(Entrada, 1), Campo(Entrada, 2), Campo(Entrada, 3)};
}

void TLista_Geografia::Preparar_Indice(std::size_t Claves) {
    const std::size_t Huecos = std::bit_ceil(std::max<std::size_t>(Claves * 2, 8));
    if (Huecos <= Indice.size()) {
        return;
    }
    decltype(Indice) Anterior(Huecos, THueco{Sin_Entrada, 0});
    Anterior.swap(Indice);
    for (const THueco& Hueco : Anterior) {
        if (Hueco.Posicion != Sin_Entrada) {
            Indexar(Hueco.Posicion, Dispersion_Entrada(Lista[Hueco.Posicion]));
        }
    }
}

// Las entradas se indexan por tandas: primero se piden los huecos de toda la tanda, y así las
// lecturas del índice, al azar, se solapan.
void TLista_Geografia::Indexar_Desde(std::size_t Primera) {
    Preparar_Indice(Lista.size());
    constexpr std::size_t Tanda_Indice = 16;
    std::array<std::uint64_t, Tanda_Indice> Dispersiones;
    const std::size_t Mascara = Indice.size() - 1;
    for (std::size_t Desde = Primera; Desde < Lista.size(); Desde += Tanda_Indice) {
        const std::size_t Cuantas = std::min(Tanda_Indice, Lista.size() - Desde);
        for (std::size_t Cual = 0; Cual < Cuantas; ++Cual) {
            Dispersiones[Cual] = Dispersion_Entrada(Lista[Desde + Cual]);
            __builtin_prefetch(&Indice[Dispersiones[Cual] & Mascara]);
        }
        for (std::size_t Cual = 0; Cual < Cuantas; ++Cual) {
            Indexar(static_cast<std::uint32_t>(Desde + Cual), Dispersiones[Cual]);
        }
    }
}

std::uint64_t TLista_Geografia::Dispersion_Entrada(const TEntrada& Entrada) const {
    return Entrada.Clave != 0 ? Mezclar(Entrada.Clave) : Dispersion_De(Campo(Entrada, 0));
}

// La entrada más reciente con la clave ocupa su hueco: así gana la última del archivo.
inline void TLista_Geografia::Indexar(std::uint32_t Posicion, std::uint64_t Dispersion) {
    const TEntrada& Entrada = Lista[Posicion];
    const std::size_t Hueco =
        Entrada.Clave != 0
            ? Hueco_Empaquetada(Entrada.Clave, Dispersion, Dispersion & (Indice.size() - 1))
            : Hueco_Texto(Campo(Entrada, 0), Dispersion);
    Indice[Hueco] = {Posicion, Etiqueta(Dispersion)};
}

std::size_t TLista_Geografia::Candidato(std::size_t Desde, std::uint32_t Buscada) const {
    const std::size_t Mascara = Indice.size() - 1;
    while (Indice[Desde].Posicion != Sin_Entrada && Indice[Desde].Etiqueta != Buscada) {
        Desde = (Desde + 1) & Mascara;
    }
    return Desde;
}

std::size_t TLista_Geografia::Hueco_Empaquetada(std::uint64_t Clave, std::uint64_t Dispersion,
                                                std::size_t Desde) const {
    const std::size_t Mascara = Indice.size() - 1;
    for (;; Desde = (Desde + 1) & Mascara) {
        Desde = Candidato(Desde, Etiqueta(Dispersion));
        const std::uint32_t Posicion = Indice[Desde].Posicion;
        if (Posicion == Sin_Entrada || Lista[Posicion].Clave == Clave) {
            return Desde;
        }
    }
}

// Solo una entrada sin clave empaquetada puede tener una clave que no se empaqueta.
std::size_t TLista_Geografia::Hueco_Texto(std::string_view Clave, std::uint64_t Dispersion) const {
    const std::size_t Mascara = Indice.size() - 1;
    for (std::size_t Desde = Dispersion & Mascara;; Desde = (Desde + 1) & Mascara) {
        Desde = Candidato(Desde, Etiqueta(Dispersion));
        const std::uint32_t Posicion = Indice[Desde].Posicion;
        if (Posicion == Sin_Entrada ||
            (Lista[Posicion].Clave == 0 && Campo(Lista[Posicion], 0) == Clave)) {
            return Desde;
        }
    }
}
