#include "Division_Lineas.h"

#include "Marcas_Lineas.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char Fin_De_Texto = 0x1A;
// Tras el bloque, bytes que se pueden leer sin salir del búfer. Todo el búfer empieza a cero: lo
// que se lee de más tras un código nunca está sin escribir.
constexpr std::size_t Holgura_Bufer = 64;
static_assert(Holgura_Codigo <= Holgura_Bufer);

} // namespace

TDivision_Lineas::TDivision_Lineas(TReceptor_Lineas& Receptor_Lineas, std::size_t Bytes)
    : Receptor(Receptor_Lineas), Bytes_Bloque(std::max<std::size_t>(Bytes, 1)),
      Bufer(Bytes_Bloque + Holgura_Bufer, '\0') {}

void TDivision_Lineas::Recorrer(const TLector& Leer) {
    std::int64_t Desde = 0;
    for (;;) {
        bool Final = false;
        const std::size_t Leidos = Leer_Bloque(Leer, Desde, Final);
        if (Final) {
            Partir_Bloque(Leidos, true);
            Receptor.Bloque_Terminado(Desde + static_cast<std::int64_t>(Leidos), true);
            return;
        }
        const auto Salto = std::string_view(Bufer.data(), Leidos).rfind('\n');
        if (Salto == std::string_view::npos) {
            const std::optional<std::int64_t> Siguiente = Linea_Larga(Leer, Desde);
            if (!Siguiente) {
                Receptor.Bloque_Terminado(Desde, true);
                return;
            }
            Desde = *Siguiente;
        } else {
            // Lo que sigue al último LF se vuelve a leer al principio del bloque siguiente.
            Partir_Bloque(Salto + 1, false);
            Desde += static_cast<std::int64_t>(Salto + 1);
        }
        Receptor.Bloque_Terminado(Desde, false);
    }
}

std::size_t TDivision_Lineas::Leer_Bloque(const TLector& Leer, std::int64_t Desde, bool& Final) {
    std::size_t Leidos = Leer(Desde, Bufer.data(), Bytes_Bloque);
    Final = Leidos < Bytes_Bloque;
    if (const void* Fin = std::memchr(Bufer.data(), Fin_De_Texto, Leidos)) {
        Leidos = static_cast<std::size_t>(static_cast<const char*>(Fin) - Bufer.data());
        Final = true;
    }
    return Leidos;
}

void TDivision_Lineas::Partir_Bloque(std::size_t Fin, bool Ultimo) {
    const std::string_view Bloque(Bufer.data(), Fin);
    const auto Salto = Bloque.rfind('\n');
    const std::size_t Fin_Completas = Salto == std::string_view::npos ? 0 : Salto + 1;
    Partir_Lineas(0, Fin_Completas);
    // Lo que sigue al último LF es otra línea solo si tiene algo más que CR.
    if (Ultimo && Bloque.find_first_not_of('\r', Fin_Completas) != std::string_view::npos) {
        ++Total_Lineas;
        Partir_Texto(Bufer.data() + Fin_Completas, Fin - Fin_Completas);
    }
}

// Casi todas las líneas tienen su LF a menos de Alcance_Linea bytes y, o ninguna "/" antes de él,
// o sus cuatro "/" antes del primer CR o LF: se parten con solo mirar las marcas del tramo, sin
// recorrer sus bytes. Las demás van por Partir_Linea.
void TDivision_Lineas::Partir_Lineas(std::size_t Desde, std::size_t Fin) {
    const char* const Texto = Bufer.data();
    TTramo_Marcas Tramo;
    for (std::size_t Inicio = Desde; Inicio < Fin;) {
        Tramo.Calcular(Texto, Inicio, Fin);
        for (const std::size_t Fin_Tramo = std::min(Fin, Tramo.Fin()); Inicio < Fin_Tramo;) {
            const TLinea_Marcada Linea = Tramo.Linea(Inicio);
            const std::uint32_t* const Barra = Linea.Barra;
            const bool Cuatro_Campos = Barra[3] < Linea.Fin_Campos;
            // Sin "/" antes del LF el código no se cierra: la línea solo cuenta.
            if (Linea.Salto >= Alcance_Linea || (!Cuatro_Campos && Barra[0] < Linea.Salto)) {
                Inicio = Partir_Linea(Inicio);
                continue;
            }
            ++Total_Lineas;
            if (Cuatro_Campos) {
                Entregar(Texto + Inicio,
                         {Barra[0], Barra[1] - Barra[0] - 1, Barra[2] - Barra[1] - 1,
                          Barra[3] - Barra[2] - 1},
                         Barra[3]);
            }
            Inicio += Linea.Salto + std::size_t{1};
        }
    }
}

std::size_t TDivision_Lineas::Partir_Linea(std::size_t Inicio) {
    char* const Linea = Bufer.data() + Inicio;
    const auto Largo = static_cast<std::size_t>(
        static_cast<const char*>(std::memchr(Linea, '\n', Bytes_Bloque - Inicio)) - Linea);
    ++Total_Lineas;
    Partir_Texto(Linea, Largo);
    return Inicio + Largo + 1;
}

void TDivision_Lineas::Partir_Texto(char* Linea, std::size_t Largo) {
    if (std::memchr(Linea, '/', Largo) == nullptr) {
        return;
    }
    // Los CR se quitan en su sitio: la línea ya no se vuelve a leer del búfer.
    const std::string_view Texto(
        Linea, static_cast<std::size_t>(std::remove(Linea, Linea + Largo, '\r') - Linea));
    TLongitudes_Campos Longitudes{0, 0, 0, 0};
    std::size_t Campo = 0;
    std::size_t Fin_Cerrados = 0;
    for (std::uint64_t& Longitud : Longitudes) {
        const auto Barra = Texto.find('/', Campo);
        if (Barra == std::string_view::npos) {
            break;
        }
        Longitud = Barra - Campo;
        Fin_Cerrados = Barra;
        Campo = Barra + 1;
    }
    Entregar(Linea, Longitudes, Fin_Cerrados);
}

inline void TDivision_Lineas::Entregar(const char* Linea, const TLongitudes_Campos& Longitudes,
                                       std::size_t Largo) {
    if (Longitudes[0] <= Receptor.Maximo_Codigo() &&
        Receptor.Quiere({Linea, static_cast<std::size_t>(Longitudes[0])})) {
        Receptor.Anadir({Linea, Largo});
        Receptor.Cerrar(Longitudes);
    }
}

// Primero se recorre la línea buscando su código, las "/" que cierran sus campos y su LF; si el
// receptor la quiere, se leen otra vez sus campos para entregarlos. Lo que no se quiere nunca se
// guarda, por largo que sea.
std::optional<std::int64_t> TDivision_Lineas::Linea_Larga(const TLector& Leer, std::int64_t Desde) {
    enum class TBusca { Codigo, Barras, Salto };
    TBusca Busca = TBusca::Codigo;
    std::int64_t Barras[4] = {0, 0, 0, 0};
    std::size_t Cerradas = 0;
    bool Con_Texto = false;
    bool Querida = false;
    Codigo_Largo.clear();
    std::optional<std::int64_t> Siguiente;
    for (std::int64_t Posicion = Desde;;) {
        bool Final = false;
        const std::size_t Leidos = Leer_Bloque(Leer, Posicion, Final);
        std::string_view Parte(Bufer.data(), Leidos);
        const auto Salto = Parte.find('\n');
        Parte = Parte.substr(0, Salto);
        Con_Texto = Con_Texto || Parte.find_first_not_of('\r') != std::string_view::npos;
        for (std::size_t Lugar = 0; Lugar < Parte.size() && Busca != TBusca::Salto;) {
            const auto Barra = std::min(Parte.find('/', Lugar), Parte.size());
            if (Busca == TBusca::Codigo) {
                for (const char Letra : Parte.substr(Lugar, Barra - Lugar)) {
                    if (Letra != '\r') {
                        Codigo_Largo += Letra;
                    }
                    if (Codigo_Largo.size() > Receptor.Maximo_Codigo()) {
                        Busca = TBusca::Salto;
                        break;
                    }
                }
            }
            if (Barra == Parte.size() || Busca == TBusca::Salto) {
                break;
            }
            Barras[Cerradas++] = Posicion + static_cast<std::int64_t>(Barra);
            Lugar = Barra + 1;
            if (Busca == TBusca::Codigo) {
                const std::size_t Largo_Codigo = Codigo_Largo.size();
                Codigo_Largo.append(Holgura_Codigo, '\0');
                Querida = Receptor.Quiere({Codigo_Largo.data(), Largo_Codigo});
                Codigo_Largo.resize(Largo_Codigo);
                Busca = Querida ? TBusca::Barras : TBusca::Salto;
            } else if (Cerradas == 4) {
                Busca = TBusca::Salto;
            }
        }
        if (Salto != std::string_view::npos) {
            Siguiente = Posicion + static_cast<std::int64_t>(Salto) + 1;
            break;
        }
        if (Final) {
            break;
        }
        Posicion += static_cast<std::int64_t>(Leidos);
    }
    // Un final de solo CR no es otra línea.
    if (!Siguiente && !Con_Texto) {
        return Siguiente;
    }
    ++Total_Lineas;
    if (Querida) {
        TLongitudes_Campos Longitudes{Codigo_Largo.size(), 0, 0, 0};
        Receptor.Anadir(Codigo_Largo);
        for (std::size_t Campo = 1; Campo < Cerradas; ++Campo) {
            Receptor.Anadir("/");
            Longitudes[Campo] = Copiar_Campo(Leer, Barras[Campo - 1] + 1, Barras[Campo]);
        }
        Receptor.Cerrar(Longitudes);
    }
    return Siguiente;
}

std::uint64_t TDivision_Lineas::Copiar_Campo(const TLector& Leer, std::int64_t Desde,
                                             std::int64_t Hasta) {
    std::uint64_t Copiados = 0;
    while (Desde < Hasta) {
        const std::size_t Pedidos =
            static_cast<std::size_t>(std::min<std::int64_t>(Hasta - Desde, Bytes_Bloque));
        const std::size_t Leidos = Leer(Desde, Bufer.data(), Pedidos);
        char* const Fin = std::memchr(Bufer.data(), '\r', Leidos) == nullptr
                              ? Bufer.data() + Leidos
                              : std::remove(Bufer.data(), Bufer.data() + Leidos, '\r');
        const auto Limpios = static_cast<std::size_t>(Fin - Bufer.data());
        Receptor.Anadir({Bufer.data(), Limpios});
        Copiados += Limpios;
        if (Leidos < Pedidos) {
            break;
        }
        Desde += static_cast<std::int64_t>(Leidos);
    }
    return Copiados;
}
