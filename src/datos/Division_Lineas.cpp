#include "Division_Lineas.h"

#include "Marcas_Lineas.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace {

constexpr char Fin_De_Texto = 0x1A;
// Del primer bloque se cuentan los LF de estos bytes: para prever, basta una muestra.
constexpr std::size_t Muestra_Primer_Bloque = std::size_t{16} << 10;

} // namespace

TDivision_Lineas::TDivision_Lineas(TReceptor_Lineas& Receptor_Lineas, std::size_t Bytes)
    // Las líneas cortas dicen dónde empiezan en su bloque con 32 bits.
    : Receptor(Receptor_Lineas),
      Bytes_Bloque(std::clamp<std::size_t>(Bytes, 1, std::numeric_limits<std::uint32_t>::max())),
      Maximo_Codigo(Receptor_Lineas.Maximo_Codigo()),
      Maximo_Nombre(Receptor_Lineas.Maximo_Nombre()),
      Avisa_Sin_Codigo(Receptor_Lineas.Avisa_Sin_Codigo()),
      Caben_Cortas(Maximo_Nombre >= Alcance_Linea) {}

void TDivision_Lineas::Recorrer(const TLector& Leer, std::int64_t Tamano) {
    Tamano_Texto = Tamano;
    std::int64_t Desde = 0;
    for (bool Primero = true;; Primero = false) {
        const TBloque Bloque = Leer_Bloque(Leer, Desde);
        if (Primero) {
            Avisar_Primer_Bloque(Bloque);
        }
        if (Bloque.Final) {
            Partir_Bloque(Bloque, true);
            Receptor.Bloque_Terminado(Desde + static_cast<std::int64_t>(Bloque.Leidos), true);
            return;
        }
        const auto Salto = std::string_view(Bloque.Bytes, Bloque.Leidos).rfind('\n');
        if (Salto == std::string_view::npos) {
            const std::optional<std::int64_t> Siguiente = Linea_Larga(Leer, Desde);
            if (!Siguiente) {
                Receptor.Bloque_Terminado(Desde, true);
                return;
            }
            Desde = *Siguiente;
        } else {
            // Lo que sigue al último LF se vuelve a leer al principio del bloque siguiente.
            Partir_Bloque({Bloque.Bytes, Salto + 1, false}, false);
            Desde += static_cast<std::int64_t>(Salto + 1);
        }
        Receptor.Bloque_Terminado(Desde, false);
    }
}

// Se pide lo que queda del archivo y un byte más, que dice si acaba donde se esperaba; nunca más
// de un bloque. Tras lo leído, la holgura queda a cero: lo que se lee de más tras un código
// nunca está sin escribir.
TDivision_Lineas::TBloque TDivision_Lineas::Leer_Bloque(const TLector& Leer, std::int64_t Desde) {
    const std::int64_t Quedan = std::max<std::int64_t>(Tamano_Texto - Desde, 0);
    const auto Pedidos = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(Bytes_Bloque), Quedan + 1));
    char* const Bytes = Receptor.Espacio(Pedidos);
    TBloque Bloque{Bytes, Leer(Desde, Bytes, Pedidos), false};
    Bloque.Final = Bloque.Leidos < Pedidos;
    if (const void* Fin = std::memchr(Bytes, Fin_De_Texto, Bloque.Leidos)) {
        Bloque.Leidos = static_cast<std::size_t>(static_cast<const char*>(Fin) - Bytes);
        Bloque.Final = true;
    }
    std::memset(Bytes + Bloque.Leidos, 0, Holgura_Bufer);
    return Bloque;
}

// Los LF se cuentan de 64 en 64 bytes, con sus marcas.
void TDivision_Lineas::Avisar_Primer_Bloque(const TBloque& Bloque) {
    const std::size_t Bytes =
        std::min(Bloque.Leidos, Muestra_Primer_Bloque) / Bytes_Ventana * Bytes_Ventana;
    std::size_t Saltos = 0;
    for (std::size_t Desde = 0; Desde < Bytes; Desde += Bytes_Ventana) {
        Saltos +=
            static_cast<std::size_t>(std::popcount(Marcas_De_Bloque(Bloque.Bytes + Desde).Saltos));
    }
    Receptor.Primer_Bloque(Saltos, Bytes);
}

void TDivision_Lineas::Partir_Bloque(const TBloque& Bloque, bool Ultimo) {
    const std::string_view Texto(Bloque.Bytes, Bloque.Leidos);
    const auto Salto = Texto.rfind('\n');
    const std::size_t Fin_Completas = Salto == std::string_view::npos ? 0 : Salto + 1;
    Partir_Lineas(Bloque.Bytes, 0, Fin_Completas);
    // Lo que sigue al último LF es otra línea solo si tiene algo más que CR.
    if (Ultimo && Texto.find_first_not_of('\r', Fin_Completas) != std::string_view::npos) {
        ++Total_Lineas;
        Partir_Texto(Bloque.Bytes + Fin_Completas, Bloque.Leidos - Fin_Completas);
    }
    Entregar_Cortas();
    Entregar_Tanda();
}

// Casi todas las líneas tienen su LF a menos de Alcance_Linea bytes y, o ninguna "/" antes de él,
// o sus cuatro "/" antes del primer CR o LF: se parten con solo mirar las marcas del tramo, sin
// recorrer sus bytes. Las demás van por Partir_Linea.
void TDivision_Lineas::Partir_Lineas(char* Texto, std::size_t Desde, std::size_t Fin) {
    TTramo_Marcas Tramo;
    for (std::size_t Inicio = Desde; Inicio < Fin;) {
        Tramo.Calcular(Texto, Inicio, Fin);
        for (const std::size_t Fin_Tramo = std::min(Fin, Tramo.Fin()); Inicio < Fin_Tramo;) {
            const TLinea_Marcada Linea = Tramo.Linea(Inicio);
            const std::uint32_t* const Barra = Linea.Barra;
            const bool Cuatro_Campos = Barra[3] < Linea.Fin_Campos;
            if (Linea.Salto >= Alcance_Linea || (!Cuatro_Campos && Barra[0] < Linea.Salto)) {
                Inicio =
                    static_cast<std::size_t>(Partir_Linea(Texto + Inicio, Texto + Fin) - Texto);
                continue;
            }
            ++Total_Lineas;
            char* const Linea_Texto = Texto + Inicio;
            if (Cuatro_Campos && Caben_Cortas) {
                Entregar_Corta(Texto, static_cast<std::uint32_t>(Inicio), Linea.Barra);
            } else if (Cuatro_Campos) {
                Entregar(Linea_Texto, {std::string_view(Linea_Texto, Barra[0]),
                                       {Linea_Texto + Barra[0] + 1, Barra[1] - Barra[0] - 1},
                                       {Linea_Texto + Barra[1] + 1, Barra[2] - Barra[1] - 1},
                                       {Linea_Texto + Barra[2] + 1, Barra[3] - Barra[2] - 1}});
            } else if (Avisa_Sin_Codigo) {
                // Sin "/" antes del LF el código no se cierra.
                Receptor.Sin_Codigo(Total_Lineas);
            }
            Inicio += Linea.Salto + std::size_t{1};
        }
    }
}

char* TDivision_Lineas::Partir_Linea(char* Linea, const char* Fin) {
    const auto Largo = static_cast<std::size_t>(
        static_cast<const char*>(std::memchr(Linea, '\n', static_cast<std::size_t>(Fin - Linea))) -
        Linea);
    ++Total_Lineas;
    Partir_Texto(Linea, Largo);
    return Linea + Largo + 1;
}

void TDivision_Lineas::Partir_Texto(char* Linea, std::size_t Largo) {
    if (std::memchr(Linea, '/', Largo) == nullptr) {
        if (Avisa_Sin_Codigo) {
            Receptor.Sin_Codigo(Total_Lineas);
        }
        return;
    }
    // Los CR se quitan en su sitio: la línea ya no se vuelve a leer del bloque.
    const std::string_view Texto(
        Linea, static_cast<std::size_t>(std::remove(Linea, Linea + Largo, '\r') - Linea));
    TCampos_Linea Campos;
    std::size_t Cerrados = 0;
    for (std::size_t Inicio = 0; Cerrados < Campos.size(); ++Cerrados) {
        const auto Barra = Texto.find('/', Inicio);
        if (Barra == std::string_view::npos) {
            break;
        }
        Campos[Cerrados] = Texto.substr(Inicio, Barra - Inicio);
        Inicio = Barra + 1;
    }
    // Los que no se cierran quedan vacíos tras el último cerrado: así el final del municipio
    // es el de la línea guardada.
    const char* const Fin_Cerrados = Campos[Cerrados - 1].data() + Campos[Cerrados - 1].size();
    for (std::size_t Campo = Cerrados; Campo < Campos.size(); ++Campo) {
        Campos[Campo] = {Fin_Cerrados, 0};
    }
    Entregar(Linea, Campos);
}

void TReceptor_Lineas::Recibir_Cortas(const char* Bloque, std::span<const TLinea_Corta> Lineas) {
    for (const TLinea_Corta& Linea : Lineas) {
        const TLinea_Partida Partida = Partida_De(Bloque, Linea);
        Recibir({&Partida, 1}, true);
    }
}

inline void TDivision_Lineas::Entregar(char* Linea, const TCampos_Linea& Campos) {
    if (Campos[0].size() > Maximo_Codigo) {
        return;
    }
    Entregar_Cortas();
    TLinea_Partida& Partida = Tanda[En_Tanda];
    if (Campos[1].size() > Maximo_Nombre || Campos[2].size() > Maximo_Nombre ||
        Campos[3].size() > Maximo_Nombre) {
        Partida.Campos = Cortar_Nombres(Linea, Campos);
    } else {
        Partida.Campos = Campos;
    }
    Partida.Numero = Total_Lineas;
    if (++En_Tanda == Lineas_Tanda) {
        Entregar_Tanda();
    }
}

// Un campo que no se cerró empieza donde acaba el anterior; uno cerrado, tras su "/".
TCampos_Linea TDivision_Lineas::Cortar_Nombres(char* Linea, const TCampos_Linea& Campos) const {
    TCampos_Linea Cortados{Campos[0]};
    char* Fin_Anterior = Linea + Campos[0].size();
    for (std::size_t Campo = 1; Campo < Campos.size(); ++Campo) {
        const bool Cerrado =
            Campos[Campo].data() != Campos[Campo - 1].data() + Campos[Campo - 1].size();
        if (Cerrado) {
            *Fin_Anterior = '/';
        }
        char* const Destino = Cerrado ? Fin_Anterior + 1 : Fin_Anterior;
        const std::size_t Largo = std::min(Campos[Campo].size(), Maximo_Nombre);
        if (Largo > 0) {
            std::memmove(Destino, Campos[Campo].data(), Largo);
        }
        Cortados[Campo] = {Destino, Largo};
        Fin_Anterior = Destino + Largo;
    }
    return Cortados;
}

inline void TDivision_Lineas::Entregar_Corta(const char* Texto, std::uint32_t Inicio,
                                             const std::uint32_t (&Barras)[4]) {
    if (Barras[0] > Maximo_Codigo) {
        return;
    }
    Entregar_Tanda();
    Bloque_Cortas = Texto;
    Cortas[En_Cortas] = {
        Inicio,
        {static_cast<std::uint8_t>(Barras[0]), static_cast<std::uint8_t>(Barras[1]),
         static_cast<std::uint8_t>(Barras[2]), static_cast<std::uint8_t>(Barras[3])},
        Total_Lineas};
    if (++En_Cortas == Lineas_Tanda) {
        Entregar_Cortas();
    }
}

inline void TDivision_Lineas::Entregar_Cortas() {
    if (En_Cortas > 0) {
        Receptor.Recibir_Cortas(Bloque_Cortas, std::span(Cortas.data(), En_Cortas));
        En_Cortas = 0;
    }
}

void TDivision_Lineas::Entregar_Tanda() {
    if (En_Tanda > 0) {
        Receptor.Recibir(std::span(Tanda.data(), En_Tanda), true);
        En_Tanda = 0;
    }
}

// Cada bloque de la línea se lee en el mismo sitio y se olvida: de él solo queda lo que
// Recorrer_Trozo guarda aparte.
std::optional<std::int64_t> TDivision_Lineas::Linea_Larga(const TLector& Leer, std::int64_t Desde) {
    TLinea_Larga Linea;
    for (std::int64_t Posicion = Desde;;) {
        const TBloque Bloque = Leer_Bloque(Leer, Posicion);
        const std::string_view Parte(Bloque.Bytes, Bloque.Leidos);
        const auto Salto = Parte.find('\n');
        Recorrer_Trozo(Parte.substr(0, Salto), Linea);
        if (Salto != std::string_view::npos) {
            Entregar_Larga(Linea);
            return Posicion + static_cast<std::int64_t>(Salto) + 1;
        }
        if (Bloque.Final) {
            // Un final de solo CR no es otra línea.
            if (Linea.Con_Texto) {
                Entregar_Larga(Linea);
            }
            return std::nullopt;
        }
        Posicion += static_cast<std::int64_t>(Bloque.Leidos);
    }
}

void TDivision_Lineas::Recorrer_Trozo(std::string_view Trozo, TLinea_Larga& Linea) {
    Linea.Con_Texto = Linea.Con_Texto || Trozo.find_first_not_of('\r') != std::string_view::npos;
    // Tras la cuarta "/", o sin querer la línea una vez vista alguna, no hay nada que buscar.
    while (!Trozo.empty() && Linea.Campo < 4 && !(Linea.Saltar && Linea.Con_Barra)) {
        const auto Barra = Trozo.find('/');
        Sumar_Al_Campo(Trozo.substr(0, Barra), Linea);
        if (Barra == std::string_view::npos) {
            return;
        }
        Linea.Con_Barra = true;
        Cerrar_Campo(Linea);
        Trozo.remove_prefix(Barra + 1);
    }
}

// Del código se guarda hasta Maximo_Codigo() bytes: uno más y no se puede querer. De un nombre,
// sus primeros Maximo_Nombre() bytes; el resto no se mira.
void TDivision_Lineas::Sumar_Al_Campo(std::string_view Trozo, TLinea_Larga& Linea) const {
    if (Linea.Saltar) {
        return;
    }
    std::size_t& Longitud = Linea.Longitud[Linea.Campo];
    const std::size_t Maximo = Linea.Campo == 0 ? Maximo_Codigo : Maximo_Nombre;
    for (const char Letra : Trozo) {
        if (Letra == '\r') {
            continue;
        }
        if (Longitud == Maximo) {
            Linea.Saltar = Linea.Campo == 0;
            return;
        }
        Linea.Texto += Letra;
        ++Longitud;
    }
}

void TDivision_Lineas::Cerrar_Campo(TLinea_Larga& Linea) const {
    if (!Linea.Saltar) {
        ++Linea.Campo;
    }
}

// Solo los campos cerrados: el que estaba en curso al acabar la línea queda vacío.
void TDivision_Lineas::Entregar_Larga(const TLinea_Larga& Linea) {
    ++Total_Lineas;
    if (!Linea.Con_Barra) {
        if (Avisa_Sin_Codigo) {
            Receptor.Sin_Codigo(Total_Lineas);
        }
        return;
    }
    if (Linea.Saltar) {
        return;
    }
    // El código se entrega con su holgura detrás.
    std::string Texto = Linea.Texto;
    Texto.append(Holgura_Codigo, '\0');
    TLinea_Partida Partida{{}, Total_Lineas};
    std::size_t Inicio = 0;
    for (std::size_t Campo = 0; Campo < Linea.Campo; ++Campo) {
        Partida.Campos[Campo] = std::string_view(Texto).substr(Inicio, Linea.Longitud[Campo]);
        Inicio += Linea.Longitud[Campo];
    }
    Receptor.Recibir({&Partida, 1}, false);
}
