#pragma once

#include "Bufer.h"
#include "Dispersion_Claves.h"
#include "Division_Lineas.h"
#include "Ficha.h"
#include "Paginas_Grandes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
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
// cada clave que puede ser la de un código de ficha (ver Clave_Geografia), y de cada nombre lo que
// se muestra, sus primeros Maximo_Caracteres_Nombre bytes. Los textos se leen de bloque en bloque
// en un único búfer y se quedan donde se leyeron; lo que sobra entre ellos se quita cuando pasa
// de la cuarta parte. Un índice hash, de dispersión elegida al azar en cada proceso, da la
// entrada de cada clave. Los desplazamientos son de 32 bits: si lo que hay que guardar, más un
// bloque, pasa de Maximo_Texto bytes, se rechaza con EFBIG.
class TLista_Geografia : private TReceptor_Lineas {
public:
    static constexpr std::size_t Maximo_Texto_Normal = std::numeric_limits<std::uint32_t>::max();

    // Bytes_Bloque: de cuántos en cuántos se lee el archivo. Maximo_Texto, lo más que ocupa el
    // búfer de los textos (no más que Maximo_Texto_Normal). Dispersion, la del índice, que ha de
    // vivir tanto como la tabla.
    explicit TLista_Geografia(
        std::size_t Bytes_Bloque = TDivision_Lineas::Bytes_Bloque_Normal,
        std::size_t Maximo_Texto = Maximo_Texto_Normal,
        const TDispersion_Claves& Dispersion = TDispersion_Claves::Del_Proceso());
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

    // Dónde empieza a buscar el índice, tal como está, la clave de un texto de Codigo_Texto, y la
    // etiqueta que la acompaña: dos claves con los dos iguales chocan.
    struct TLugar_Indice {
        std::size_t Hueco;
        std::uint32_t Etiqueta;
        bool operator==(const TLugar_Indice&) const = default;
    };
    TLugar_Indice Lugar_En_Indice(std::string_view Codigo_Texto) const;
    // Cuántos huecos hay de media entre aquel en que el índice empieza a buscar cada clave
    // guardada y el suyo: lo que cuesta hallarla, y lo que costó ponerla.
    double Desplazamiento_Medio() const;

private:
    // Una entrada guardada: dónde empieza en Textos (su código) y dónde acaba cada campo desde
    // allí. Cada campo empieza un byte después del final del anterior o, si no se cerró, en él.
    // Treinta y dos bytes alineados: una entrada nunca cruza dos líneas de caché.
    struct alignas(32) TEntrada {
        std::uint64_t Clave; // la clave empaquetada; 0, la de una entrada que otra tapó
        std::uint32_t Inicio;
        std::array<std::uint16_t, 4> Fines; // código, estado, distrito, municipio
    };
    // Un hueco del índice: la última entrada de una clave y la mitad alta de su dispersión,
    // que evita mirar entradas que no pueden tener la clave.
    struct THueco {
        std::uint32_t Posicion;
        std::uint32_t Etiqueta;
    };

    // Lo que TDivision_Lineas pide y entrega.
    char* Espacio(std::size_t Bytes) override;
    void Recibir(std::span<const TLinea_Partida> Lineas, bool En_Espacio) override;
    void Recibir_Cortas(const char* Bloque, std::span<const TLinea_Corta> Lineas) override;
    void Sin_Codigo(std::uint64_t) override {}
    void Primer_Bloque(std::size_t Saltos, std::size_t Bytes) override;
    void Bloque_Terminado(std::int64_t Partidos, bool Ultimo) override;
    std::size_t Maximo_Codigo() const noexcept override;
    std::size_t Maximo_Nombre() const noexcept override;
    bool Avisa_Sin_Codigo() const noexcept override { return false; }

    // Guarda una línea de clave Clave (no 0) cuyos campos no están en el bloque.
    void Copiar(std::uint64_t Clave, const TCampos_Linea& Campos);
    void Vaciar();
    // Lee el texto, de Tamano bytes, con Leer y guarda lo que hace falta de sus líneas.
    void Leer_Lineas(const TDivision_Lineas::TLector& Leer, std::int64_t Tamano);
    // Lo que se hace al acabar la lectura, también cuando falla: indexar, compactar, ajustar.
    void Terminar_Lectura(const TDivision_Lineas& Division);
    // Que quepan Bytes bytes más tras lo guardado sin pasar de Maximo_Texto: si no caben, se
    // compacta, y si aun así no caben, TDesborde.
    void Exigir_Sitio(std::size_t Bytes);
    // Indexa las entradas aún sin indexar; la que tenía antes su clave queda tapada.
    void Indexar_Nuevas();
    // Lo que ocupan de más las entradas tapadas y los bytes entre los textos vivos, y lo que
    // ocupan las vivas con sus textos.
    std::size_t Bytes_Sobrantes() const noexcept;
    std::size_t Bytes_Vivos() const noexcept;
    // Quita las entradas tapadas y junta los textos de las vivas al principio del búfer.
    void Compactar();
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

    const TDispersion_Claves& Dispersion;
    std::size_t Bytes_Bloque;
    std::size_t Maximo_Texto;
    bool Geografia_Cargada = false;
    std::uint64_t Lineas = 0;
    // Los textos guardados están en los primeros Fin bytes de Textos; Vivo_Texto de ellos son de
    // entradas no tapadas. Tras Fin se lee el bloque siguiente.
    TBufer Textos;
    std::size_t Fin = 0;
    std::size_t Vivo_Texto = 0;
    std::vector<TEntrada, TReservador_Paginas_Grandes<TEntrada>> Lista;
    std::vector<THueco, TReservador_Paginas_Grandes<THueco>> Indice;
    // Cuántas entradas de la lista están indexadas y cuántas están tapadas.
    std::size_t Indexadas = 0;
    std::size_t Tapadas = 0;
    // El tamaño del texto que se lee.
    std::int64_t Tamano_Texto = 0;
};
