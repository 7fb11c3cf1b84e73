#pragma once

#include "Bufer.h"
#include "Division_Lineas.h"
#include "Ficha.h"
#include "Paginas_Grandes.h"

#include <cstdint>
#include <functional>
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

// La tabla geográfica. Cada línea del archivo es una entrada y, si varias tienen la misma clave,
// vale la última; pero solo se guarda lo que una búsqueda puede devolver: la última entrada de
// cada clave que puede ser la de un código de ficha (ver Clave_Geografia). Los textos guardados
// viven en un único búfer y un índice hash da en O(1) la entrada de cada clave. Los
// desplazamientos y longitudes son de 32 bits: si lo que hay que guardar pasa de 4.294.967.295
// bytes, se rechaza con EFBIG.
class TLista_Geografia : private TReceptor_Lineas {
public:
    // Bytes_Bloque: de cuántos en cuántos se lee el archivo.
    explicit TLista_Geografia(std::size_t Bytes_Bloque = TDivision_Lineas::Bytes_Bloque_Normal)
        : Bytes_Bloque(Bytes_Bloque) {}
    TLista_Geografia(const TLista_Geografia&) = delete;
    TLista_Geografia& operator=(const TLista_Geografia&) = delete;

    // Marca la tabla como cargada y lee la ruta. Un fallo de lectura lanza
    // TError_Entrada_Salida; la tabla conserva lo leído hasta entonces. Un texto que pasa del
    // límite deja la tabla vacía y lanza EFBIG.
    void Cargar(const std::string& Ruta);
    // Interpreta el contenido de un Ubica.txt ya leído: añade sus entradas y deja la tabla
    // cargada. Si con él el texto pasara del límite, deja la tabla vacía y lanza EFBIG.
    void Interpretar(std::string_view Contenido);

    // Busca por el texto de Codigo_Texto ("01-02-03"); la última entrada con la clave gana. Un
    // texto que no puede salir de Codigo_Texto no halla nada.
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
    // Las entradas del archivo: una por línea, duplicadas incluidas.
    std::uint64_t Entradas() const noexcept { return Lineas; }
    // Las entradas guardadas, cada una con una clave distinta, en el orden de sus líneas.
    std::size_t Guardadas() const noexcept { return Lista.size() - Tapadas; }
    void Para_Cada_Guardada(const std::function<void(const TGeografia&)>& Hacer) const;
    // Memoria que ocupa la tabla cargada, en bytes.
    std::size_t Memoria() const noexcept;

private:
    // Los campos de una entrada van seguidos en Textos, cada uno tras una "/". Treinta y dos
    // bytes alineados: una entrada nunca cruza dos líneas de caché.
    struct alignas(32) TEntrada {
        std::uint64_t Clave;       // la clave empaquetada; 0, la de una entrada que otra tapó
        std::uint32_t Inicio;      // desplazamiento del código en Textos
        std::uint32_t Longitud[4]; // código, estado, distrito, municipio
    };
    // Un hueco del índice: la última entrada de una clave y la mitad alta de su dispersión,
    // que evita mirar entradas que no pueden tener la clave.
    struct THueco {
        std::uint32_t Posicion;
        std::uint32_t Etiqueta;
    };

    // Lo que TDivision_Lineas entrega.
    bool Quiere(std::string_view Codigo) override;
    void Anadir(std::string_view Trozo) override;
    void Cerrar(const TLongitudes_Campos& Longitudes) override;
    void Bloque_Terminado(std::int64_t Partidos, bool Ultimo) override;
    std::uint64_t Maximo_Codigo() const noexcept override;

    void Vaciar();
    // Lee el texto, de Tamano bytes, con Leer y guarda lo que hace falta de sus líneas.
    void Leer_Lineas(const TDivision_Lineas::TLector& Leer, std::int64_t Tamano);
    // Tras el primer bloque, reserva para el texto entero lo que se guardó de él; la memoria
    // reservada que no se llega a usar no se toca.
    void Reservar_Como_Lo_Partido(std::int64_t Partidos);
    // Indexa las entradas aún sin indexar; la que tenía antes su clave queda tapada.
    void Indexar_Nuevas();
    // Quita las entradas tapadas y sus textos. Con En_Linea, tras ellos está el texto de la
    // línea en curso, que se conserva.
    void Compactar(bool En_Linea);
    std::size_t Bytes_Texto(const TEntrada& Entrada) const noexcept;
    // Lo que ocupan las entradas no tapadas y sus textos.
    std::size_t Bytes_Vivos() const noexcept;
    std::string_view Campo(const TEntrada& Entrada, int Numero) const;
    TUbicacion Nombres(const TEntrada& Entrada) const;

    // Busca Total claves empaquetadas de tanda en tanda; Clave_De(i) da la del código i.
    template <typename TClave_De>
    void Buscar_Por_Tandas(std::size_t Total, std::span<TUbicacion> Salida,
                           TClave_De&& Clave_De) const;
    // Búsqueda de hasta Tanda claves empaquetadas (las 0 no hallan nada): primero todas las
    // dispersiones, luego todos los huecos, luego todas las entradas, anticipando cada paso para
    // todas antes de usarlo.
    void Buscar_Tanda(std::span<const std::uint64_t> Claves, std::span<TUbicacion> Salida) const;

    // Deja el índice con sitio para Claves claves sin pasar de media ocupación.
    void Preparar_Indice(std::size_t Claves);
    // Achica el índice si tiene más del doble de los huecos que piden sus claves.
    void Ajustar_Indice();
    // Pasa las entradas del índice a uno nuevo de Huecos huecos.
    void Rehacer_Indice(std::size_t Huecos);
    // Indexa las entradas de la lista desde Primera.
    void Indexar_Desde(std::size_t Primera);
    // Pone la entrada en el hueco de su clave y devuelve la que estaba, o Sin_Entrada.
    std::uint32_t Indexar(std::uint32_t Posicion, std::uint64_t Dispersion);
    // El primer hueco desde Desde que está vacío o lleva Etiqueta.
    std::size_t Candidato(std::size_t Desde, std::uint32_t Etiqueta) const;
    // El hueco que guarda la clave, o el vacío donde iría.
    std::size_t Hueco(std::uint64_t Clave, std::uint64_t Dispersion, std::size_t Desde) const;

    std::size_t Bytes_Bloque;
    bool Geografia_Cargada = false;
    std::uint64_t Lineas = 0;
    TBufer Textos;
    std::vector<TEntrada, TReservador_Paginas_Grandes<TEntrada>> Lista;
    std::vector<THueco, TReservador_Paginas_Grandes<THueco>> Indice;
    // Lo que se va leyendo: la clave de la línea en curso, dónde empieza su texto, cuántas
    // entradas de la lista están indexadas, cuántas están tapadas y lo que ocupan con sus textos.
    std::uint64_t Clave_En_Curso = 0;
    std::size_t Inicio_En_Curso = 0;
    std::size_t Indexadas = 0;
    std::size_t Tapadas = 0;
    std::size_t Bytes_Tapados = 0;
    // El tamaño del texto que se lee, y si ya se reservó para él.
    std::int64_t Tamano_Texto = 0;
    bool Reservada = false;
};
