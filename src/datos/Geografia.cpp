#include "Geografia.h"

#include "Clave_Geografia.h"
#include "Error_Entrada_Salida.h"
#include "Plataforma.h"
#include "Texto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::uint32_t Sin_Entrada = std::numeric_limits<std::uint32_t>::max();
// Códigos que Buscar_Varias busca juntos, solapando sus fallos de caché.
constexpr std::size_t Tanda = 32;
// Mientras se lee, lo que sobra (entradas tapadas y bytes entre los textos vivos) se quita cuando
// pasa de la cuarta parte de lo vivo y de estos bytes: así nunca ocupa mucho y quitarlo cuesta,
// repartido, poco por línea. Al acabar, cuando pasa de la cuarta parte.
constexpr std::size_t Holgura_Sobrante = std::size_t{4} << 20;
// Lo más que se reserva de una vez para los textos o para la lista al empezar.
constexpr std::size_t Maximo_Reserva = std::size_t{256} << 20;
constexpr std::size_t Maximo_Indice_Previsto = std::size_t{8} << 20;

static_assert(Clave_Geografia::Bytes_Legibles <= Holgura_Codigo);
static_assert(Clave_Geografia::Maximo_Cifras + 3 * (Maximo_Caracteres_Nombre + 1) <=
                  std::numeric_limits<std::uint16_t>::max(),
              "lo que se guarda de una línea cabe en 16 bits");

// Lo que se guardaría pasa de Maximo_Texto.
struct TDesborde {};

std::uint32_t Etiqueta(std::uint64_t Dispersion) {
    return static_cast<std::uint32_t>(Dispersion >> 32);
}

} // namespace

TLista_Geografia::TLista_Geografia(std::size_t Bloque, std::size_t Maximo,
                                   const TDispersion_Claves& Dispersion_Indice)
    : Dispersion(Dispersion_Indice), Bytes_Bloque(Bloque),
      Maximo_Texto(std::min(Maximo, Maximo_Texto_Normal)) {}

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

// Los textos se reservan para el archivo entero (hasta Maximo_Reserva): lo que no se llega a
// usar no se toca. Las líneas leídas cuentan aunque la lectura falle; lo que se guardó de ellas
// se indexa.
void TLista_Geografia::Leer_Lineas(const TDivision_Lineas::TLector& Leer, std::int64_t Tamano) {
    TDivision_Lineas Division(*this, Bytes_Bloque);
    Tamano_Texto = Tamano;
    Textos.reserve(Fin +
                   static_cast<std::size_t>(std::clamp<std::int64_t>(
                       Tamano + 1, 1, static_cast<std::int64_t>(Maximo_Reserva))) +
                   Holgura_Bufer);
    try {
        Division.Recorrer(Leer, Tamano);
    } catch (const TDesborde&) {
        Vaciar();
        throw TError_Entrada_Salida(EFBIG, "File too large: more than " +
                                               std::to_string(Maximo_Texto) + " bytes");
    } catch (...) {
        Terminar_Lectura(Division);
        throw;
    }
    Terminar_Lectura(Division);
}

void TLista_Geografia::Terminar_Lectura(const TDivision_Lineas& Division) {
    Lineas += Division.Lineas();
    Indexar_Nuevas();
    if (Bytes_Sobrantes() > Bytes_Vivos() / 4) {
        Compactar();
    }
    Ajustar_Indice();
    Textos.resize(Fin);
    if (Lista.capacity() > Lista.size() + Lista.size() / 4) {
        Lista.shrink_to_fit();
    }
    if (Textos.capacity() > Textos.size() + Textos.size() / 4) {
        Textos.shrink_to_fit();
    }
}

char* TLista_Geografia::Espacio(std::size_t Bytes) {
    Exigir_Sitio(Bytes + Holgura_Bufer);
    // Lo que hay tras Fin no se conserva: al crecer, solo se copia lo guardado.
    Textos.resize(Fin);
    Textos.resize(Fin + Bytes + Holgura_Bufer);
    return Textos.data() + Fin;
}

void TLista_Geografia::Exigir_Sitio(std::size_t Bytes) {
    const auto Caben = [&] { return Bytes <= Maximo_Texto && Fin <= Maximo_Texto - Bytes; };
    if (Caben()) {
        return;
    }
    Indexar_Nuevas();
    Compactar();
    if (!Caben()) {
        throw TDesborde{};
    }
}

// Solo se guardan las líneas cuyo código puede ser el de una ficha. Las que están en el bloque se
// quedan donde están: la entrada solo apunta a ellas, y lo guardado acaba tras el último municipio.
void TLista_Geografia::Recibir(std::span<const TLinea_Partida> Lineas, bool En_Espacio) {
    if (!En_Espacio) {
        for (const TLinea_Partida& Linea : Lineas) {
            if (const std::uint64_t Clave = Clave_Geografia::Del_Campo(Linea.Campos[0])) {
                Copiar(Clave, Linea.Campos);
            }
        }
        return;
    }
    const char* const Base = Textos.data();
    std::size_t Bytes = 0;
    const TEntrada* Ultima = nullptr;
    for (const TLinea_Partida& Linea : Lineas) {
        const TCampos_Linea& Campos = Linea.Campos;
        const std::uint64_t Clave = Clave_Geografia::Del_Campo(Campos[0]);
        if (Clave == 0) {
            continue;
        }
        const char* const Linea_Texto = Campos[0].data();
        const auto Fin_Campo = [Linea_Texto](std::string_view Campo) {
            return static_cast<std::uint16_t>(Campo.data() + Campo.size() - Linea_Texto);
        };
        Ultima = &Lista.emplace_back(TEntrada{Clave,
                                              static_cast<std::uint32_t>(Linea_Texto - Base),
                                              {Fin_Campo(Campos[0]), Fin_Campo(Campos[1]),
                                               Fin_Campo(Campos[2]), Fin_Campo(Campos[3])}});
        Bytes += Ultima->Fines[3];
    }
    Vivo_Texto += Bytes;
    if (Ultima != nullptr) {
        Fin = Ultima->Inicio + std::size_t{Ultima->Fines[3]};
    }
}

// Lo mismo, sin pasar por los campos: los desplazamientos salen de las "/" de cada línea.
void TLista_Geografia::Recibir_Cortas(const char* Bloque, std::span<const TLinea_Corta> Lineas) {
    const auto Desde = static_cast<std::uint32_t>(Bloque - Textos.data());
    std::size_t Bytes = 0;
    const TEntrada* Ultima = nullptr;
    for (const TLinea_Corta& Linea : Lineas) {
        const std::array<std::uint8_t, 4> Barras = Linea.Barras;
        const std::uint64_t Clave =
            Clave_Geografia::Del_Campo(std::string_view(Bloque + Linea.Inicio, Barras[0]));
        if (Clave == 0) {
            continue;
        }
        Ultima = &Lista.emplace_back(
            TEntrada{Clave, Desde + Linea.Inicio, {Barras[0], Barras[1], Barras[2], Barras[3]}});
        Bytes += Barras[3];
    }
    Vivo_Texto += Bytes;
    if (Ultima != nullptr) {
        Fin = Ultima->Inicio + std::size_t{Ultima->Fines[3]};
    }
}

// Los campos que no están en el bloque se copian tras lo guardado, con un byte entre ellos.
void TLista_Geografia::Copiar(std::uint64_t Clave, const TCampos_Linea& Campos) {
    const std::size_t Bytes = Campos[0].size() + Campos[1].size() + Campos[2].size() +
                              Campos[3].size() + (Campos.size() - 1);
    Exigir_Sitio(Bytes);
    Textos.resize(std::max(Textos.size(), Fin + Bytes));
    TEntrada Entrada{Clave, static_cast<std::uint32_t>(Fin), {}};
    char* Escrito = Textos.data() + Fin;
    for (std::size_t Numero = 0; Numero < Campos.size(); ++Numero) {
        if (Numero > 0) {
            *Escrito++ = '/';
        }
        const std::string_view Campo = Campos[Numero];
        if (!Campo.empty()) {
            std::memcpy(Escrito, Campo.data(), Campo.size());
        }
        Escrito += Campo.size();
        Entrada.Fines[Numero] = static_cast<std::uint16_t>(Escrito - (Textos.data() + Fin));
    }
    Lista.push_back(Entrada);
    Vivo_Texto += Bytes;
    Fin += Bytes;
}

// Crecer de a poco costaría copiar y volver a tocar la memoria varias veces: la lista y el índice
// se preparan para el archivo entero, como si siguiera igual que su primer bloque. Pero lo que
// sigue no tiene por qué parecérsele: la lista no pasa de Maximo_Reserva bytes, y lo que no se
// use ni se toca ni queda al final. El índice, que se toca entero al crearlo, no pasa de
// Maximo_Indice_Previsto bytes.
void TLista_Geografia::Primer_Bloque(std::size_t Saltos, std::size_t Bytes) {
    if (Bytes == 0) {
        return;
    }
    const double Factor =
        Tamano_Texto > static_cast<std::int64_t>(Bytes)
            ? static_cast<double>(Tamano_Texto) / static_cast<double>(Bytes) * 1.05
            : 1.0;
    const auto Prevision = [&](std::size_t Maximo) {
        return static_cast<std::size_t>(
            std::min(static_cast<double>(Saltos + 1) * Factor, static_cast<double>(Maximo)));
    };
    Lista.reserve(Lista.size() + Prevision(Maximo_Reserva / sizeof(TEntrada)));
    Preparar_Indice(Guardadas() + Prevision(Maximo_Indice_Previsto / sizeof(THueco) / 2));
}

void TLista_Geografia::Bloque_Terminado(std::int64_t, bool) {
    Indexar_Nuevas();
    if (Bytes_Sobrantes() > Bytes_Vivos() / 4 + Holgura_Sobrante) {
        Compactar();
    }
}

std::size_t TLista_Geografia::Maximo_Codigo() const noexcept {
    return Clave_Geografia::Maximo_Cifras;
}

std::size_t TLista_Geografia::Maximo_Nombre() const noexcept {
    return Maximo_Caracteres_Nombre;
}

void TLista_Geografia::Indexar_Nuevas() {
    Preparar_Indice(Guardadas());
    Indexar_Desde(Indexadas);
    Indexadas = Lista.size();
}

std::size_t TLista_Geografia::Bytes_Sobrantes() const noexcept {
    return Fin - Vivo_Texto + Tapadas * sizeof(TEntrada);
}

std::size_t TLista_Geografia::Bytes_Vivos() const noexcept {
    return Vivo_Texto + Guardadas() * sizeof(TEntrada);
}

// Los textos de las entradas van en el orden de la lista, y en cada entrada sus campos en orden:
// cada uno se mueve hacia el principio sin pisar ninguno que aún no se haya movido. Si se quitan
// entradas, sus posiciones cambian y el índice se rehace.
void TLista_Geografia::Compactar() {
    char* const Texto = Textos.data();
    const bool Con_Tapadas = Tapadas > 0;
    std::size_t Vivas = 0;
    std::size_t Lleno = 0;
    for (TEntrada Entrada : Lista) {
        if (Entrada.Clave == 0) {
            continue;
        }
        if (Entrada.Fines[3] > 0) {
            std::memmove(Texto + Lleno, Texto + Entrada.Inicio, Entrada.Fines[3]);
        }
        Entrada.Inicio = static_cast<std::uint32_t>(Lleno);
        Lleno += Entrada.Fines[3];
        Lista[Vivas++] = Entrada;
    }
    Lista.resize(Vivas);
    Fin = Lleno;
    Tapadas = 0;
    if (Con_Tapadas) {
        std::fill(Indice.begin(), Indice.end(), THueco{Sin_Entrada, 0});
        Indexar_Desde(0);
    }
    Indexadas = Lista.size();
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
        Dispersiones[Cual] = Dispersion(Claves[Cual]);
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
    Fin = 0;
    Vivo_Texto = 0;
}

std::string_view TLista_Geografia::Campo(const TEntrada& Entrada, int Numero) const {
    const std::uint16_t Hasta = Entrada.Fines[Numero];
    const std::uint16_t Desde =
        Numero == 0 ? 0 : std::min<std::uint16_t>(Entrada.Fines[Numero - 1] + 1, Hasta);
    return {Textos.data() + Entrada.Inicio + Desde, std::size_t{Hasta} - Desde};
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
            Indexar(Viejo.Posicion, Dispersion(Lista[Viejo.Posicion].Clave));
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
            Dispersiones[Cual] = Dispersion(Lista[Desde + Cual].Clave);
            __builtin_prefetch(&Indice[Dispersiones[Cual] & Mascara]);
        }
        for (std::size_t Cual = 0; Cual < Cuantas; ++Cual) {
            const std::uint32_t Tapada =
                Indexar(static_cast<std::uint32_t>(Desde + Cual), Dispersiones[Cual]);
            if (Tapada != Sin_Entrada) {
                Vivo_Texto -= Lista[Tapada].Fines[3];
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

inline std::size_t TLista_Geografia::Candidato(std::size_t Desde, std::uint32_t Buscada) const {
    const std::size_t Mascara = Indice.size() - 1;
    while (Indice[Desde].Posicion != Sin_Entrada && Indice[Desde].Etiqueta != Buscada) {
        Desde = (Desde + 1) & Mascara;
    }
    return Desde;
}

inline std::size_t TLista_Geografia::Hueco(std::uint64_t Clave, std::uint64_t Dispersion,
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

TLista_Geografia::TLugar_Indice
TLista_Geografia::Lugar_En_Indice(std::string_view Codigo_Texto) const {
    const std::uint64_t Dispersa = Dispersion(Clave_Geografia::Del_Codigo_Texto(Codigo_Texto));
    return {Indice.empty() ? 0 : Dispersa & (Indice.size() - 1), Etiqueta(Dispersa)};
}

double TLista_Geografia::Desplazamiento_Medio() const {
    const std::size_t Mascara = Indice.size() - 1;
    std::size_t Total = 0;
    std::size_t Ocupados = 0;
    for (std::size_t Lugar = 0; Lugar < Indice.size(); ++Lugar) {
        if (Indice[Lugar].Posicion != Sin_Entrada) {
            Total += (Lugar - Dispersion(Lista[Indice[Lugar].Posicion].Clave)) & Mascara;
            ++Ocupados;
        }
    }
    return Ocupados == 0 ? 0.0 : static_cast<double>(Total) / static_cast<double>(Ocupados);
}
