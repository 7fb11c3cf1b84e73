#include "Geografia.h"

#include "Clave_Geografia.h"
#include "Error_Entrada_Salida.h"
#include "Plataforma.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::uint32_t Sin_Entrada = std::numeric_limits<std::uint32_t>::max();
// Desplazamientos y longitudes se guardan en 32 bits: un texto guardado más largo no se puede
// guardar bien y se rechaza. Con él quedan acotados también cada campo y el número de entradas
// (cada una guarda al menos las seis cifras de su código), así que las posiciones de la lista
// caben en 32 bits.
constexpr std::size_t Maximo_Texto = std::numeric_limits<std::uint32_t>::max();
// Códigos que Buscar_Varias busca juntos, solapando sus fallos de caché.
constexpr std::size_t Tanda = 32;
// Mientras se lee, las entradas tapadas y sus textos se quitan cuando pasan de la cuarta parte de
// lo vivo y de estos bytes: así nunca ocupan mucho y quitarlas cuesta, repartido, poco por
// línea. Al acabar, cuando pasan de la octava parte.
constexpr std::size_t Holgura_Tapados = std::size_t{4} << 20;
// Lo más que se reserva de una vez para los textos o para la lista según el primer bloque.
constexpr std::size_t Maximo_Reserva = std::size_t{256} << 20;
constexpr std::size_t Maximo_Indice_Previsto = std::size_t{8} << 20;

static_assert(Clave_Geografia::Bytes_Legibles <= Holgura_Codigo);

// Lo que se guardaría pasa de Maximo_Texto.
struct TDesborde {};

std::uint64_t Mezclar(std::uint64_t Valor) {
    Valor = (Valor ^ (Valor >> 33)) * 0xFF51AFD7ED558CCDull;
    Valor = (Valor ^ (Valor >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return Valor ^ (Valor >> 33);
}

std::uint32_t Etiqueta(std::uint64_t Dispersion) {
    return static_cast<std::uint32_t>(Dispersion >> 32);
}

} // namespace

void TLista_Geografia::Cargar(const std::string& Ruta) {
    Vaciar();
    Geografia_Cargada = true;
    Plataforma::TArchivo_Datos Archivo;
    Archivo.Abrir(Ruta);
    Leer_Lineas([&Archivo](std::int64_t Desde, char* Destino,
                           std::size_t Bytes) { return Archivo.Leer_En(Desde, Destino, Bytes); },
                Archivo.Tamano());
}

void TLista_Geografia::Interpretar(std::string_view Contenido) {
    Geografia_Cargada = true;
    Leer_Lineas(
        [Contenido](std::int64_t Desde, char* Destino, std::size_t Bytes) {
            const std::string_view Parte = Contenido.substr(
                std::min(static_cast<std::size_t>(Desde), Contenido.size()), Bytes);
            std::memcpy(Destino, Parte.data(), Parte.size());
            return Parte.size();
        },
        static_cast<std::int64_t>(Contenido.size()));
}

// Las líneas leídas cuentan aunque la lectura falle; lo que se guardó de ellas se indexa.
void TLista_Geografia::Leer_Lineas(const TDivision_Lineas::TLector& Leer, std::int64_t Tamano) {
    TDivision_Lineas Division(*this, Bytes_Bloque);
    Tamano_Texto = Tamano;
    Reservada = false;
    const auto Terminar = [&] {
        Lineas += Division.Lineas();
        Indexar_Nuevas();
        if (Bytes_Tapados > Bytes_Vivos() / 8) {
            Compactar(false);
        }
        Ajustar_Indice();
        if (Lista.capacity() > Lista.size() + Lista.size() / 4) {
            Lista.shrink_to_fit();
        }
        if (Textos.capacity() > Textos.size() + Textos.size() / 4) {
            Textos.shrink_to_fit();
        }
    };
    try {
        Division.Recorrer(Leer);
    } catch (const TDesborde&) {
        Vaciar();
        throw TError_Entrada_Salida(EFBIG, "File too large: more than " +
                                               std::to_string(Maximo_Texto) + " bytes");
    } catch (...) {
        Terminar();
        throw;
    }
    Terminar();
}

bool TLista_Geografia::Quiere(std::string_view Codigo) {
    Clave_En_Curso = Clave_Geografia::Del_Campo(Codigo);
    Inicio_En_Curso = Textos.size();
    return Clave_En_Curso != 0;
}

void TLista_Geografia::Anadir(std::string_view Trozo) {
    if (Trozo.size() > Maximo_Texto - Textos.size()) {
        Indexar_Nuevas();
        Compactar(true);
        if (Trozo.size() > Maximo_Texto - Textos.size()) {
            throw TDesborde{};
        }
    }
    const std::size_t Lleno = Textos.size();
    Textos.resize(Lleno + Trozo.size());
    std::memcpy(Textos.data() + Lleno, Trozo.data(), Trozo.size());
}

void TLista_Geografia::Cerrar(const TLongitudes_Campos& Longitud) {
    Lista.push_back(
        {Clave_En_Curso,
         static_cast<std::uint32_t>(Inicio_En_Curso),
         {static_cast<std::uint32_t>(Longitud[0]), static_cast<std::uint32_t>(Longitud[1]),
          static_cast<std::uint32_t>(Longitud[2]), static_cast<std::uint32_t>(Longitud[3])}});
}

void TLista_Geografia::Bloque_Terminado(std::int64_t Partidos, bool Ultimo) {
    Indexar_Nuevas();
    if (!Reservada && !Ultimo) {
        Reservar_Como_Lo_Partido(Partidos);
    }
    if (Bytes_Tapados > Bytes_Vivos() / 4 + Holgura_Tapados) {
        Compactar(false);
    }
}

// Crecer de a poco costaría copiar y volver a tocar la memoria varias veces. Pero lo que sigue no
// tiene por qué parecerse al primer bloque: la reserva se queda en Maximo_Reserva bytes, sin
// pasar del texto entero, y lo que no se use ni se toca ni queda al final. El índice previsto,
// que se toca entero, no pasa de Maximo_Indice_Previsto bytes.
void TLista_Geografia::Reservar_Como_Lo_Partido(std::int64_t Partidos) {
    Reservada = true;
    if (Partidos <= 0 || Partidos >= Tamano_Texto) {
        return;
    }
    const double Factor = static_cast<double>(Tamano_Texto) / static_cast<double>(Partidos) * 1.05;
    const auto Prevision = [Factor](std::size_t Hasta_Ahora, std::size_t Maximo) {
        return static_cast<std::size_t>(
            std::min(static_cast<double>(Hasta_Ahora) * Factor, static_cast<double>(Maximo)));
    };
    const std::size_t Vivas = Guardadas();
    const std::size_t Texto_Vivo = Textos.size() - (Bytes_Tapados - Tapadas * sizeof(TEntrada));
    Textos.reserve(
        Prevision(Texto_Vivo, std::min(Maximo_Reserva, static_cast<std::size_t>(Tamano_Texto))));
    Lista.reserve(Prevision(Vivas, Maximo_Reserva / sizeof(TEntrada)));
    // El índice sí se toca entero al crearlo: se prevé menos.
    Preparar_Indice(Prevision(Vivas, Maximo_Indice_Previsto / sizeof(THueco) / 2));
}

std::uint64_t TLista_Geografia::Maximo_Codigo() const noexcept {
    return Clave_Geografia::Maximo_Cifras;
}

void TLista_Geografia::Indexar_Nuevas() {
    Preparar_Indice(Guardadas());
    Indexar_Desde(Indexadas);
    Indexadas = Lista.size();
}

// Los textos de las entradas van en el orden de la lista: cada uno se mueve hacia el principio,
// sin pisar ninguno que aún no se haya movido. Con En_Linea, lo que sigue es el texto de la
// línea en curso, que también se mueve. Las posiciones cambian: el índice se rehace.
void TLista_Geografia::Compactar(bool En_Linea) {
    char* const Texto = Textos.data();
    std::size_t Vivas = 0;
    std::size_t Lleno = 0;
    for (const TEntrada& Entrada : Lista) {
        if (Entrada.Clave == 0) {
            continue;
        }
        const std::size_t Bytes = Bytes_Texto(Entrada);
        std::memmove(Texto + Lleno, Texto + Entrada.Inicio, Bytes);
        Lista[Vivas] = Entrada;
        Lista[Vivas].Inicio = static_cast<std::uint32_t>(Lleno);
        ++Vivas;
        Lleno += Bytes;
    }
    if (En_Linea) {
        const std::size_t Bytes = Textos.size() - Inicio_En_Curso;
        std::memmove(Texto + Lleno, Texto + Inicio_En_Curso, Bytes);
        Inicio_En_Curso = Lleno;
        Lleno += Bytes;
    }
    Textos.resize(Lleno);
    Lista.resize(Vivas);
    Tapadas = 0;
    Bytes_Tapados = 0;
    std::fill(Indice.begin(), Indice.end(), THueco{Sin_Entrada, 0});
    Indexar_Desde(0);
    Indexadas = Lista.size();
}

std::size_t TLista_Geografia::Bytes_Vivos() const noexcept {
    return Textos.size() + Lista.size() * sizeof(TEntrada) - Bytes_Tapados;
}

// Hasta el final del último campo no vacío: lo que siga no se lee nunca.
std::size_t TLista_Geografia::Bytes_Texto(const TEntrada& Entrada) const noexcept {
    std::size_t Fin = 0;
    std::size_t Inicio = 0;
    for (const std::uint32_t Longitud : Entrada.Longitud) {
        if (Longitud > 0) {
            Fin = Inicio + Longitud;
        }
        Inicio += Longitud + std::size_t{1};
    }
    return Fin;
}

TUbicacion TLista_Geografia::Buscar(std::string_view Codigo_Texto) const {
    TUbicacion Ubicacion;
    Buscar_Varias({&Codigo_Texto, 1}, {&Ubicacion, 1});
    return Ubicacion;
}

void TLista_Geografia::Buscar_Varias(std::span<const std::string_view> Codigos,
                                     std::span<TUbicacion> Salida) const {
    Buscar_Por_Tandas(Codigos.size(), Salida, [Codigos](std::size_t Cual) {
        return Clave_Geografia::Del_Codigo_Texto(Codigos[Cual]);
    });
}

void TLista_Geografia::Buscar_Varias(std::span<const TFicha> Fichas,
                                     std::span<TUbicacion> Salida) const {
    Buscar_Por_Tandas(Fichas.size(), Salida, [Fichas](std::size_t Cual) {
        return Clave_Geografia::De_Ficha(Fichas[Cual]);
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
            Claves[Cual] = Clave_De(Desde + Cual);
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
            Salida[Cual] = TUbicacion{};
            continue;
        }
        std::size_t Lugar = Huecos[Cual];
        const std::uint32_t Posicion = Indice[Lugar].Posicion;
        if (Posicion != Sin_Entrada && Lista[Posicion].Clave != Claves[Cual]) {
            Lugar = Hueco(Claves[Cual], Dispersiones[Cual], (Lugar + 1) & Mascara);
        }
        const std::uint32_t Hallada = Indice[Lugar].Posicion;
        Salida[Cual] = Hallada == Sin_Entrada ? TUbicacion{} : Nombres(Lista[Hallada]);
    }
}

void TLista_Geografia::Liberar() {
    if (!Geografia_Cargada) {
        return;
    }
    Geografia_Cargada = false;
    Vaciar();
}

void TLista_Geografia::Para_Cada_Guardada(
    const std::function<void(const TGeografia&)>& Hacer) const {
    for (const TEntrada& Entrada : Lista) {
        if (Entrada.Clave != 0) {
            const TUbicacion Ubicacion = Nombres(Entrada);
            Hacer({Campo(Entrada, 0), Ubicacion.Estado, Ubicacion.Distrito, Ubicacion.Municipio});
        }
    }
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
    Lineas = 0;
    Indexadas = 0;
    Tapadas = 0;
    Bytes_Tapados = 0;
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

namespace {

// Huecos del índice para Claves claves sin pasar de media ocupación.
std::size_t Huecos_Para(std::size_t Claves) {
    return std::bit_ceil(std::max<std::size_t>(Claves * 2, 8));
}

} // namespace

void TLista_Geografia::Preparar_Indice(std::size_t Claves) {
    if (Huecos_Para(Claves) > Indice.size()) {
        Rehacer_Indice(Huecos_Para(Claves));
    }
}

void TLista_Geografia::Ajustar_Indice() {
    const std::size_t Justos = Huecos_Para(Guardadas());
    if (Indice.size() > 2 * Justos) {
        Rehacer_Indice(Justos);
    }
}

void TLista_Geografia::Rehacer_Indice(std::size_t Huecos) {
    decltype(Indice) Anterior(Huecos, THueco{Sin_Entrada, 0});
    Anterior.swap(Indice);
    for (const THueco& Viejo : Anterior) {
        if (Viejo.Posicion != Sin_Entrada) {
            Indexar(Viejo.Posicion, Mezclar(Lista[Viejo.Posicion].Clave));
        }
    }
}

// Las entradas se indexan por tandas: primero se piden los huecos de toda la tanda, y así las
// lecturas del índice, al azar, se solapan. Dentro de la tanda se indexan en orden: una entrada
// tapa a la anterior con su clave aunque las dos estén en la misma.
void TLista_Geografia::Indexar_Desde(std::size_t Primera) {
    constexpr std::size_t Tanda_Indice = 16;
    std::array<std::uint64_t, Tanda_Indice> Dispersiones;
    const std::size_t Mascara = Indice.size() - 1;
    for (std::size_t Desde = Primera; Desde < Lista.size(); Desde += Tanda_Indice) {
        const std::size_t Cuantas = std::min(Tanda_Indice, Lista.size() - Desde);
        for (std::size_t Cual = 0; Cual < Cuantas; ++Cual) {
            Dispersiones[Cual] = Mezclar(Lista[Desde + Cual].Clave);
            __builtin_prefetch(&Indice[Dispersiones[Cual] & Mascara]);
        }
        for (std::size_t Cual = 0; Cual < Cuantas; ++Cual) {
            const std::uint32_t Tapada =
                Indexar(static_cast<std::uint32_t>(Desde + Cual), Dispersiones[Cual]);
            if (Tapada != Sin_Entrada) {
                Bytes_Tapados += Bytes_Texto(Lista[Tapada]) + sizeof(TEntrada);
                Lista[Tapada].Clave = 0;
                ++Tapadas;
            }
        }
    }
}

// La entrada más reciente con la clave ocupa su hueco: así gana la última del archivo.
inline std::uint32_t TLista_Geografia::Indexar(std::uint32_t Posicion, std::uint64_t Dispersion) {
    const std::size_t Lugar =
        Hueco(Lista[Posicion].Clave, Dispersion, Dispersion & (Indice.size() - 1));
    const std::uint32_t Anterior = Indice[Lugar].Posicion;
    Indice[Lugar] = {Posicion, Etiqueta(Dispersion)};
    return Anterior;
}

std::size_t TLista_Geografia::Candidato(std::size_t Desde, std::uint32_t Buscada) const {
    const std::size_t Mascara = Indice.size() - 1;
    while (Indice[Desde].Posicion != Sin_Entrada && Indice[Desde].Etiqueta != Buscada) {
        Desde = (Desde + 1) & Mascara;
    }
    return Desde;
}

std::size_t TLista_Geografia::Hueco(std::uint64_t Clave, std::uint64_t Dispersion,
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
