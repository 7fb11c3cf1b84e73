#include "Geografia.h"

#include "Bytes_Marcados.h"
#include "Error_Entrada_Salida.h"
#include "Lectura.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <unistd.h>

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

// Una clave de 1 a 15 cifras ASCII se guarda entera en 64 bits, cuatro por cifra (la cifra más
// uno, para que ninguna valga 0): dos claves distintas nunca dan el mismo valor y ninguna da 0.
// Cualquier otra clave da 0 y se compara por sus bytes. Con Saltar_Guiones, Texto es un código
// como "01-02-03" y sus "-" no cuentan.
template <bool Saltar_Guiones> std::uint64_t Empaquetar(std::string_view Texto) {
    std::uint64_t Valor = 0;
    int Cifras = 0;
    for (const char Letra : Texto) {
        if (Saltar_Guiones && Letra == '-') {
            continue;
        }
        const unsigned Cifra = static_cast<unsigned char>(Letra) - unsigned{'0'};
        if (Cifra > 9 || ++Cifras > 15) {
            return 0;
        }
        Valor = Valor << 4 | (Cifra + 1);
    }
    return Valor;
}

// Lo que precede al último fin de línea, incluido: las líneas que se leyeron enteras.
std::size_t Fin_De_Lineas_Completas(std::string_view Texto) {
    const auto Salto = Texto.rfind('\n');
    return Salto == std::string_view::npos ? 0 : Salto + 1;
}

} // namespace

void TLista_Geografia::Cargar(const std::string& Ruta) {
    Vaciar();
    Geografia_Cargada = true;
    const int Descriptor = ::open(Ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (Descriptor < 0) {
        throw TError_Entrada_Salida::De_Apertura(errno, Ruta);
    }
    const int Fallo = Leer_Todo(Descriptor, Textos);
    ::close(Descriptor);
    if (Fallo != 0) {
        Textos.resize(Fin_De_Lineas_Completas(std::string_view(Textos.data(), Textos.size())));
        Analizar(0);
        throw TError_Entrada_Salida::De_Errno(Fallo);
    }
    Analizar(0);
}

void TLista_Geografia::Interpretar(std::string_view Contenido) {
    const std::size_t Desde = Textos.size();
    Textos.insert(Textos.end(), Contenido.begin(), Contenido.end());
    Analizar(Desde);
}

// Un solo recorrido, ocho bytes a la vez, que solo se detiene en "/", CR y LF. Cada campo va
// cerrado por "/"; sin su "/", ese campo y los siguientes quedan vacíos, y lo que sigue a la
// cuarta "/" no cuenta. Un CR se descarta siempre: ante el LF es parte del fin de línea, y
// suelto no cuenta; solo obliga a rehacer la línea si cae dentro de un campo cerrado.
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
    const char* const Texto = Textos.data();
    const std::string_view Nuevo(Texto + Desde, Textos.size() - Desde);
    const std::size_t Primera_Entrada = Lista.size();
    Reservar_Entradas(Nuevo);

    const auto Nueva_Entrada = [](std::size_t Inicio) {
        return TEntrada{0, static_cast<std::uint32_t>(Inicio), {0, 0, 0, 0}};
    };
    TEntrada Entrada = Nueva_Entrada(Desde);
    int Campo_Actual = 0;
    std::size_t Inicio_Campo = Desde;
    bool Retorno_En_Campo = false;
    bool Rehacer = false;
    const auto Barra = [&](std::size_t Posicion) {
        if (Campo_Actual < Campos) {
            Rehacer = Rehacer || Retorno_En_Campo;
            Retorno_En_Campo = false;
            Entrada.Longitud[Campo_Actual++] = static_cast<std::uint32_t>(Posicion - Inicio_Campo);
            Inicio_Campo = Posicion + 1;
        }
    };
    const auto Retorno = [&] { Retorno_En_Campo = Retorno_En_Campo || Campo_Actual < Campos; };
    const auto Salto = [&](std::size_t Posicion) {
        if (Rehacer) {
            Partir_Linea_Aparte(Entrada.Inicio, Posicion);
        } else {
            Anadir_Entrada(Entrada);
        }
        Entrada = Nueva_Entrada(Posicion + 1);
        Campo_Actual = 0;
        Inicio_Campo = Posicion + 1;
        Retorno_En_Campo = Rehacer = false;
    };

    const std::size_t Fin_Completas = Desde + Fin_De_Lineas_Completas(Nuevo);
    std::size_t Posicion = Desde;
    for (; Posicion + 8 <= Fin_Completas; Posicion += 8) {
        const std::uint64_t Palabra = Bytes_Marcados::Cargar(Texto + Posicion);
        const std::uint64_t Barras = Bytes_Marcados::Iguales(Palabra, '/');
        const std::uint64_t Saltos = Bytes_Marcados::Iguales(Palabra, '\n');
        std::uint64_t Marcas = Barras | Saltos | Bytes_Marcados::Iguales(Palabra, '\r');
        for (; Marcas != 0; Marcas = Bytes_Marcados::Sin_Primera(Marcas)) {
            const std::uint64_t Marca = Marcas & ~Bytes_Marcados::Sin_Primera(Marcas);
            const std::size_t Lugar =
                Posicion + static_cast<std::size_t>(Bytes_Marcados::Primera(Marcas));
            if (Marca & Barras) {
                Barra(Lugar);
            } else if (Marca & Saltos) {
                Salto(Lugar);
            } else {
                Retorno();
            }
        }
    }
    for (; Posicion < Fin_Completas; ++Posicion) {
        if (Texto[Posicion] == '/') {
            Barra(Posicion);
        } else if (Texto[Posicion] == '\n') {
            Salto(Posicion);
        } else if (Texto[Posicion] == '\r') {
            Retorno();
        }
    }
    // Lo que sigue al último LF es otra línea solo si tiene algo más que CR.
    if (Fin_Completas < Textos.size()) {
        Partir_Linea_Aparte(Fin_Completas, Textos.size());
    }
    if (Lista.capacity() > Lista.size() + Lista.size() / 4) {
        Lista.shrink_to_fit();
    }

    Preparar_Indice(Lista.size());
    for (std::size_t Nueva = Primera_Entrada; Nueva < Lista.size(); ++Nueva) {
        Indexar(static_cast<std::uint32_t>(Nueva));
    }
}

// Reserva para las líneas de Texto según la longitud media de las del principio: contarlas
// todas costaría otro recorrido entero.
void TLista_Geografia::Reservar_Entradas(std::string_view Texto) {
    const std::string_view Muestra = Texto.substr(0, 65536);
    if (Muestra.empty()) {
        return;
    }
    const auto Lineas_Muestra =
        static_cast<std::size_t>(std::count(Muestra.begin(), Muestra.end(), '\n')) + 1;
    const std::size_t Previstas = Lineas_Muestra * Texto.size() / Muestra.size() * 21 / 20 + 16;
    Lista.reserve(Lista.size() + Previstas);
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
    TEntrada Entrada{0, static_cast<std::uint32_t>(Inicio), {0, 0, 0, 0}};
    for (int Numero = 0; Numero < Campos; ++Numero) {
        const auto Barra = Resto.find('/');
        if (Barra == std::string_view::npos) {
            break;
        }
        Entrada.Longitud[Numero] = static_cast<std::uint32_t>(Barra);
        Resto.remove_prefix(Barra + 1);
    }
    Anadir_Entrada(Entrada);
}

void TLista_Geografia::Anadir_Entrada(TEntrada Entrada) {
    Entrada.Clave = Empaquetar<false>(Campo(Entrada, 0));
    Lista.push_back(Entrada);
}

TUbicacion TLista_Geografia::Buscar(std::string_view Codigo_Texto) const {
    TUbicacion Ubicacion;
    Buscar_Varias({&Codigo_Texto, 1}, {&Ubicacion, 1});
    return Ubicacion;
}

void TLista_Geografia::Buscar_Varias(std::span<const std::string_view> Codigos,
                                     std::span<TUbicacion> Salida) const {
    if (Salida.size() < Codigos.size()) {
        throw std::invalid_argument("Buscar_Varias: la salida es más corta que los códigos");
    }
    for (std::size_t Desde = 0; Desde < Codigos.size(); Desde += Tanda) {
        const std::size_t Cuantos = std::min(Tanda, Codigos.size() - Desde);
        Buscar_Tanda(Codigos.subspan(Desde, Cuantos), Salida.subspan(Desde, Cuantos));
    }
}

// Cada paso depende de una lectura del anterior que casi siempre falla en la caché; al dar
// cada paso para todos los códigos antes del siguiente, esas esperas corren a la vez.
void TLista_Geografia::Buscar_Tanda(std::span<const std::string_view> Codigos,
                                    std::span<TUbicacion> Salida) const {
    if (!Geografia_Cargada || Indice.empty()) {
        std::fill_n(Salida.begin(), Codigos.size(), TUbicacion{});
        return;
    }
    const std::size_t Mascara = Indice.size() - 1;
    std::array<std::uint64_t, Tanda> Claves;
    std::array<std::uint64_t, Tanda> Dispersiones;
    std::array<std::size_t, Tanda> Huecos;
    for (std::size_t Cual = 0; Cual < Codigos.size(); ++Cual) {
        Claves[Cual] = Empaquetar<true>(Codigos[Cual]);
        if (Claves[Cual] == 0) {
            Salida[Cual] = Buscar_Sin_Empaquetar(Codigos[Cual]);
            continue;
        }
        Dispersiones[Cual] = Mezclar(Claves[Cual]);
        Huecos[Cual] = Dispersiones[Cual] & Mascara;
        __builtin_prefetch(&Indice[Huecos[Cual]]);
    }
    // El primer hueco con la etiqueta de la clave, sin mirar todavía ninguna entrada.
    for (std::size_t Cual = 0; Cual < Codigos.size(); ++Cual) {
        if (Claves[Cual] != 0) {
            Huecos[Cual] = Candidato(Huecos[Cual], Etiqueta(Dispersiones[Cual]));
            if (Indice[Huecos[Cual]].Posicion != Sin_Entrada) {
                __builtin_prefetch(&Lista[Indice[Huecos[Cual]].Posicion]);
            }
        }
    }
    // La entrada confirma la clave; si la etiqueta coincidió por azar, el recorrido sigue.
    for (std::size_t Cual = 0; Cual < Codigos.size(); ++Cual) {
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
            Indexar(Hueco.Posicion);
        }
    }
}

// La entrada más reciente con la clave ocupa su hueco: así gana la última del archivo.
void TLista_Geografia::Indexar(std::uint32_t Posicion) {
    const TEntrada& Entrada = Lista[Posicion];
    std::uint64_t Dispersion;
    std::size_t Hueco;
    if (Entrada.Clave != 0) {
        Dispersion = Mezclar(Entrada.Clave);
        Hueco = Hueco_Empaquetada(Entrada.Clave, Dispersion, Dispersion & (Indice.size() - 1));
    } else {
        const std::string_view Clave = Campo(Entrada, 0);
        Dispersion = Dispersion_De(Clave);
        Hueco = Hueco_Texto(Clave, Dispersion);
    }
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
