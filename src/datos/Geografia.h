#pragma once

#include "Bufer.h"
#include "Ficha.h"
#include "Paginas_Grandes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Una entrada de Ubica.txt: la clave y los tres nombres, bytes Windows-1252 sin convertir.
struct TGeografia {
    std::string_view Codigo;
    std::string_view Estado;
    std::string_view Distrito;
    std::string_view Municipio;
};

// Los tres nombres de una ubicación; vacíos cuando el código no está en la tabla.
struct TUbicacion {
    std::string_view Estado;
    std::string_view Distrito;
    std::string_view Municipio;
};

// La tabla geográfica: una entrada por línea del archivo, en su orden, duplicadas incluidas.
// Los textos viven en un único búfer; un índice hash da en O(1) la última entrada de cada clave.
// Los desplazamientos y longitudes son de 32 bits: un texto de más de 4.294.967.295 bytes se
// rechaza con EFBIG.
class TLista_Geografia {
public:
    TLista_Geografia() = default;
    TLista_Geografia(const TLista_Geografia&) = delete;
    TLista_Geografia& operator=(const TLista_Geografia&) = delete;

    // Marca la tabla como cargada y lee la ruta. Un fallo de lectura lanza
    // TError_Entrada_Salida; la tabla conserva lo leído hasta entonces. Un texto que pasa del
    // límite deja la tabla vacía y lanza EFBIG.
    void Cargar(const std::string& Ruta);
    // Interpreta el contenido de un Ubica.txt ya leído: añade sus entradas y deja la tabla
    // cargada. Si con él el texto pasara del límite, lo descarta entero y lanza EFBIG.
    void Interpretar(std::string_view Contenido);

    // Busca por el texto de Codigo_Texto ("01-02-03"); la última entrada con la clave gana.
    TUbicacion Buscar(std::string_view Codigo_Texto) const;
    // Lo mismo para varios códigos a la vez, con el mismo resultado que Buscar para cada uno:
    // Salida[i] es la ubicación de Codigos[i], y Salida no puede ser más corta que Codigos. Los
    // fallos de caché de unas búsquedas se solapan con los de las otras.
    void Buscar_Varias(std::span<const std::string_view> Codigos,
                       std::span<TUbicacion> Salida) const;
    // Lo mismo para los códigos de unas fichas sin pasar por su texto: Salida[i] es la ubicación
    // de Codigo_Texto(Fichas[i]).
    void Buscar_Varias(std::span<const TFicha> Fichas, std::span<TUbicacion> Salida) const;
    void Liberar();

    bool Cargada() const noexcept { return Geografia_Cargada; }
    std::size_t Entradas() const noexcept { return Lista.size(); }
    TGeografia Entrada(std::size_t Indice) const;
    // Memoria que ocupa la tabla cargada, en bytes.
    std::size_t Memoria() const noexcept;

private:
    // Los campos de una entrada van seguidos en Textos, cada uno tras la "/" del anterior.
    // Treinta y dos bytes alineados: una entrada nunca cruza dos líneas de caché.
    struct alignas(32) TEntrada {
        std::uint64_t Clave;       // la clave empaquetada (ver Empaquetar), o 0
        std::uint32_t Inicio;      // desplazamiento del código en Textos
        std::uint32_t Longitud[4]; // código, estado, distrito, municipio
    };
    // Un hueco del índice: la última entrada de una clave y la mitad alta de su dispersión,
    // que evita mirar entradas que no pueden tener la clave.
    struct THueco {
        std::uint32_t Posicion;
        std::uint32_t Etiqueta;
    };

    void Vaciar();
    // Crea las entradas de las líneas de Textos a partir de Desde y las indexa.
    void Analizar(std::size_t Desde);
    void Reservar_Entradas(std::string_view Texto);
    // Crea las entradas de las líneas de Textos entre Desde y Fin, que acaba en LF.
    void Partir_Lineas(std::size_t Desde, std::size_t Fin);
    // Crea la entrada de la línea que empieza en Inicio y devuelve dónde empieza la siguiente.
    // Para las líneas que no se parten con solo mirar sus marcas.
    std::size_t Partir_Linea(std::size_t Inicio, std::size_t Fin);
    // Las longitudes del código, el estado, el distrito y el municipio.
    using TLongitudes = std::array<std::uint32_t, 4>;
    // Añade la entrada de una línea de Texto (los Textos) ya partida, con su clave empaquetada.
    void Anadir_Entrada(std::string_view Texto, std::uint32_t Inicio, TLongitudes Longitud);
    // Parte una línea sin el recorrido rápido: quita sus CR en su sitio y busca sus "/". Para
    // las que tienen un CR dentro de un campo y para lo que sigue al último LF.
    void Partir_Linea_Aparte(std::size_t Inicio, std::size_t Fin);
    std::string_view Campo(const TEntrada& Entrada, int Numero) const;
    TUbicacion Nombres(const TEntrada& Entrada) const;

    // Busca Total códigos de tanda en tanda. Clave_De(i, Salida[i]) da la clave empaquetada del
    // código i, o 0 si ya lo buscó de otro modo y dejó su ubicación en Salida[i].
    template <typename TClave_De>
    void Buscar_Por_Tandas(std::size_t Total, std::span<TUbicacion> Salida,
                           TClave_De&& Clave_De) const;
    // Búsqueda de hasta Tanda claves empaquetadas (las 0 se saltan): primero todas las
    // dispersiones, luego todos los huecos, luego todas las entradas, anticipando cada paso para
    // todas antes de usarlo.
    void Buscar_Tanda(std::span<const std::uint64_t> Claves, std::span<TUbicacion> Salida) const;
    // Una clave que no se puede empaquetar se busca sola, comparando sus bytes.
    TUbicacion Buscar_Sin_Empaquetar(std::string_view Codigo_Texto) const;

    // Deja el índice con sitio para Claves claves sin pasar de media ocupación.
    void Preparar_Indice(std::size_t Claves);
    // Indexa las entradas de la lista desde Primera.
    void Indexar_Desde(std::size_t Primera);
    std::uint64_t Dispersion_Entrada(const TEntrada& Entrada) const;
    void Indexar(std::uint32_t Posicion, std::uint64_t Dispersion);
    // El primer hueco desde Desde que está vacío o lleva Etiqueta.
    std::size_t Candidato(std::size_t Desde, std::uint32_t Etiqueta) const;
    // El hueco que guarda la clave, o el vacío donde iría.
    std::size_t Hueco_Empaquetada(std::uint64_t Clave, std::uint64_t Dispersion,
                                  std::size_t Desde) const;
    std::size_t Hueco_Texto(std::string_view Clave, std::uint64_t Dispersion) const;

    bool Geografia_Cargada = false;
    TBufer Textos;
    std::vector<TEntrada, TReservador_Paginas_Grandes<TEntrada>> Lista;
    std::vector<THueco, TReservador_Paginas_Grandes<THueco>> Indice;
};
