#include "Geografia.h"

#include "Bytes_Marcados.h"
#include "Error_Entrada_Salida.h"
#include "Lectura.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace {

constexpr std::uint32_t Sin_Entrada = std::numeric_limits<std::uint32_t>::max();
constexpr char Fin_De_Texto = 0x1A;
constexpr int Campos = 4;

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
    const char* const Texto = Textos.data();
    const std::string_view Nuevo(Texto + Desde, Textos.size() - Desde);
    const std::size_t Primera_Entrada = Lista.size();
    Reservar_Entradas(Nuevo);

    TEntrada Entrada{Desde, {0, 0, 0, 0}};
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
            Lista.push_back(Entrada);
        }
        Entrada = {Posicion + 1, {0, 0, 0, 0}};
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
    TEntrada Entrada{Inicio, {0, 0, 0, 0}};
    for (int Numero = 0; Numero < Campos; ++Numero) {
        const auto Barra = Resto.find('/');
        if (Barra == std::string_view::npos) {
            break;
        }
        Entrada.Longitud[Numero] = static_cast<std::uint32_t>(Barra);
        Resto.remove_prefix(Barra + 1);
    }
    Lista.push_back(Entrada);
}

TUbicacion TLista_Geografia::Buscar(std::string_view Codigo_Texto) const {
    if (!Geografia_Cargada || Indice.empty()) {
        return {};
    }
    std::string Clave;
    Clave.reserve(Codigo_Texto.size());
    std::copy_if(Codigo_Texto.begin(), Codigo_Texto.end(), std::back_inserter(Clave),
                 [](char Letra) { return Letra != '-'; });
    const std::uint32_t Valor = Indice[Hueco(Clave, Dispersion_De(Clave))];
    if (Valor == Sin_Entrada) {
        return {};
    }
    const TEntrada& Entrada = Lista[Valor & ((std::uint64_t{1} << Bits_Posicion) - 1)];
    return {Campo(Entrada, 1), Campo(Entrada, 2), Campo(Entrada, 3)};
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
    return {Campo(Entrada, 0), Campo(Entrada, 1), Campo(Entrada, 2), Campo(Entrada, 3)};
}

std::size_t TLista_Geografia::Memoria() const noexcept {
    return Textos.capacity() + Lista.capacity() * sizeof(TEntrada) +
           Indice.capacity() * sizeof(std::uint32_t);
}

void TLista_Geografia::Vaciar() {
    TBufer().swap(Textos);
    std::vector<TEntrada>().swap(Lista);
    std::vector<std::uint32_t>().swap(Indice);
    Bits_Posicion = 0;
}

std::string_view TLista_Geografia::Campo(const TEntrada& Entrada, int Numero) const {
    if (Entrada.Longitud[Numero] == 0) {
        return {};
    }
    std::uint64_t Inicio = Entrada.Inicio;
    for (int Anterior = 0; Anterior < Numero; ++Anterior) {
        Inicio += Entrada.Longitud[Anterior] + 1;
    }
    return {Textos.data() + Inicio, Entrada.Longitud[Numero]};
}

void TLista_Geografia::Preparar_Indice(std::size_t Claves) {
    const std::size_t Huecos = std::bit_ceil(std::max<std::size_t>(Claves * 2, 8));
    if (Huecos <= Indice.size()) {
        return;
    }
    const std::uint64_t Mascara_Anterior = (std::uint64_t{1} << Bits_Posicion) - 1;
    std::vector<std::uint32_t> Anterior(Huecos, Sin_Entrada);
    Anterior.swap(Indice);
    // Las posiciones no llegan a Huecos / 2: su bit alto queda a cero y ningún hueco ocupado
    // puede valer Sin_Entrada.
    Bits_Posicion = std::countr_zero(Huecos);
    for (const std::uint32_t Valor : Anterior) {
        if (Valor != Sin_Entrada) {
            Indexar(static_cast<std::uint32_t>(Valor & Mascara_Anterior));
        }
    }
}

// La entrada más reciente con la clave ocupa su hueco: así gana la última del archivo.
void TLista_Geografia::Indexar(std::uint32_t Posicion) {
    const std::string_view Clave = Campo(Lista[Posicion], 0);
    const std::uint64_t Dispersion = Dispersion_De(Clave);
    Indice[Hueco(Clave, Dispersion)] = Etiqueta(Dispersion) | Posicion;
}

std::size_t TLista_Geografia::Hueco(std::string_view Clave, std::uint64_t Dispersion) const {
    const std::size_t Mascara = Indice.size() - 1;
    const std::uint32_t Mascara_Posicion =
        static_cast<std::uint32_t>((std::uint64_t{1} << Bits_Posicion) - 1);
    const std::uint32_t Buscada = Etiqueta(Dispersion);
    for (std::size_t Actual = Dispersion & Mascara;; Actual = (Actual + 1) & Mascara) {
        const std::uint32_t Valor = Indice[Actual];
        if (Valor == Sin_Entrada || ((Valor & ~Mascara_Posicion) == Buscada &&
                                     Campo(Lista[Valor & Mascara_Posicion], 0) == Clave)) {
            return Actual;
        }
    }
}

// Los bits de la dispersión que no eligen el hueco, en la parte alta del valor del hueco.
std::uint32_t TLista_Geografia::Etiqueta(std::uint64_t Dispersion) const noexcept {
    return static_cast<std::uint32_t>((Dispersion >> 32) << Bits_Posicion);
}
