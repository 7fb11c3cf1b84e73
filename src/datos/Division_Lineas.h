#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Cómo se parte un Ubica.txt. Se lee de bloque en bloque (Bytes_Bloque, o lo que quede del
// archivo) en el sitio que da el receptor, y cada bloque sigue uno de tres caminos:
//
// 1. Líneas cortas, las que acaban en su bloque (Partir_Lineas). Casi todas se parten con solo
//    mirar las marcas de "/", CR y LF de 64 bytes a la vez (Marcas_Lineas); las demás, byte a
//    byte (Partir_Linea). Sus campos se entregan donde están, dentro del bloque, y el receptor
//    puede guardarlos allí sin copiarlos. El bloque siguiente empieza tras el último LF.
// 2. Líneas largas, las que no acaban en su bloque (Linea_Larga). Se recorren bloque a bloque
//    sin guardar los bloques (Recorrer_Trozo): solo se guarda aparte lo que puede recibirse, el
//    código si no pasa de Maximo_Codigo() bytes y los primeros Maximo_Nombre() bytes de cada
//    nombre (Sumar_Al_Campo, Cerrar_Campo), que se entrega copiado (Entregar_Larga). El bloque
//    siguiente empieza tras su LF.
// 3. Tras Ctrl-Z: el primer Ctrl-Z acaba el texto. El bloque en que aparece se corta en él, es el
//    último, y de lo que sigue no se lee nada.
//
// Así, lo leído y aún sin entregar nunca pasa de un bloque, por largas que sean las líneas o por
// grande que sea el archivo.

// Los campos de una línea: código, estado, distrito y municipio, sin sus CR. Un campo es lo que
// hay antes de la "/" que lo cierra; si no la hay, él y los que siguen quedan vacíos, y tras la
// cuarta "/" no hay más campos. Cada nombre llega cortado a sus primeros Maximo_Nombre() bytes:
// dentro del bloque, lo que queda de los que le siguen se corre hacia atrás en su sitio.
using TCampos_Linea = std::array<std::string_view, 4>;

// Bytes que se pueden leer tras el principio del código de cada línea que se recibe.
inline constexpr std::size_t Holgura_Codigo = 16;
// Bytes que el receptor deja tras cada Espacio: los que se pueden leer más allá de un bloque.
inline constexpr std::size_t Holgura_Bufer = 64;
static_assert(Holgura_Codigo <= Holgura_Bufer);

// Una línea partida cuyo código cierra una "/": sus campos y su número, desde 1.
struct TLinea_Partida {
    TCampos_Linea Campos;
    std::uint64_t Numero;
};

// Una línea corta partida por sus marcas, con sus cuatro "/" antes de su primer CR o LF: empieza
// en el byte Inicio del bloque, y Barras dice dónde está cada "/" desde su inicio. Un campo acaba
// en su "/" y el siguiente empieza tras ella. Así pasa de la división al receptor en 16 bytes,
// sin los cuatro campos.
struct TLinea_Corta {
    std::uint32_t Inicio;
    std::array<std::uint8_t, 4> Barras;
    std::uint64_t Numero;
};

// Los campos de una línea corta de Bloque.
inline TLinea_Partida Partida_De(const char* Bloque, const TLinea_Corta& Linea) {
    const char* const Texto = Bloque + Linea.Inicio;
    const auto& B = Linea.Barras;
    return {{std::string_view(Texto, B[0]),
             {Texto + B[0] + 1, static_cast<std::size_t>(B[1] - B[0] - 1)},
             {Texto + B[1] + 1, static_cast<std::size_t>(B[2] - B[1] - 1)},
             {Texto + B[2] + 1, static_cast<std::size_t>(B[3] - B[2] - 1)}},
            Linea.Numero};
}

// Lo que recibe las líneas que parte TDivision_Lineas.
class TReceptor_Lineas {
public:
    // Dónde leer el bloque siguiente: sitio para Bytes bytes y Holgura_Bufer más. Sirve hasta la
    // siguiente llamada.
    virtual char* Espacio(std::size_t Bytes) = 0;
    // Líneas seguidas, en su orden, cuyo código no pasa de Maximo_Codigo() bytes. Desde el
    // principio de cada código se pueden leer Holgura_Codigo bytes. Con En_Espacio, los campos
    // están dentro del último Espacio y se pueden guardar allí: cada uno empieza un byte después
    // del final del anterior o, si no se cerró, en él. Si no, hay que copiarlos.
    virtual void Recibir(std::span<const TLinea_Partida> Lineas, bool En_Espacio) = 0;
    // Lo mismo para líneas cortas del último Espacio, que empieza en Bloque; llegan solo si
    // ningún nombre se ha de cortar (Maximo_Nombre() de al menos Alcance_Linea). Por omisión,
    // se reciben como las demás.
    virtual void Recibir_Cortas(const char* Bloque, std::span<const TLinea_Corta> Lineas);
    // Una línea sin ninguna "/", que no tiene código; puede llegar antes que líneas anteriores
    // a ella que aún no se han recibido. Solo si Avisa_Sin_Codigo().
    virtual void Sin_Codigo(std::uint64_t Linea) = 0;
    // Antes de partir el primer bloque: en sus primeros Bytes bytes hay Saltos LF.
    virtual void Primer_Bloque(std::size_t Saltos, std::size_t Bytes) = 0;
    // Ya llegaron todas las líneas de un bloque. Partidos: hasta qué byte del texto llegan las
    // líneas ya entregadas; Ultimo: si el texto acabó.
    virtual void Bloque_Terminado(std::int64_t Partidos, bool Ultimo) = 0;
    virtual std::size_t Maximo_Codigo() const noexcept = 0;
    virtual std::size_t Maximo_Nombre() const noexcept = 0;
    virtual bool Avisa_Sin_Codigo() const noexcept = 0;

protected:
    ~TReceptor_Lineas() = default;
};

// Parte un Ubica.txt en líneas: una línea acaba en LF, los CR no cuentan, el texto acaba en el
// primer Ctrl-Z y un final de solo CR tras el último LF no abre otra línea.
class TDivision_Lineas {
public:
    // Lee Bytes bytes del texto desde el byte Desde; devuelve los leídos, menos solo al final.
    using TLector =
        std::function<std::size_t(std::int64_t Desde, char* Destino, std::size_t Bytes)>;
    static constexpr std::size_t Bytes_Bloque_Normal = std::size_t{1} << 20;

    explicit TDivision_Lineas(TReceptor_Lineas& Receptor,
                              std::size_t Bytes_Bloque = Bytes_Bloque_Normal);

    // Parte todo el texto, que se espera de Tamano bytes (si crece o mengua, se lee hasta su
    // final de verdad). Tras el bloque del primer Ctrl-Z no lee nada más.
    void Recorrer(const TLector& Leer, std::int64_t Tamano);
    // Líneas partidas hasta ahora, también cuando una lectura ha fallado. Mientras el receptor
    // recibe una línea, ya la cuenta.
    std::uint64_t Lineas() const noexcept { return Total_Lineas; }

private:
    // Un bloque leído: sus bytes, hasta el primer Ctrl-Z, y si el texto acaba en él.
    struct TBloque {
        char* Bytes;
        std::size_t Leidos;
        bool Final;
    };
    // Lo que se lleva guardado de una línea larga mientras se recorre.
    struct TLinea_Larga {
        std::size_t Campo = 0; // el que se está leyendo; 4, todos cerrados
        bool Saltar = false;   // el código es demasiado largo
        bool Con_Barra = false;
        bool Con_Texto = false; // algo más que CR
        std::string Texto;      // los campos guardados, uno tras otro
        std::array<std::size_t, 4> Longitud{0, 0, 0, 0};
    };

    // Lee un bloque desde Desde en el sitio que da el receptor.
    TBloque Leer_Bloque(const TLector& Leer, std::int64_t Desde);
    // Cuenta los LF del principio del primer bloque, para que el receptor se prepare.
    void Avisar_Primer_Bloque(const TBloque& Bloque);

    // Camino 1: las líneas del bloque hasta su último LF (y, con Ultimo, lo que siga).
    void Partir_Bloque(const TBloque& Bloque, bool Ultimo);
    // Las líneas entre Desde y Fin, que acaba en LF, por sus marcas.
    void Partir_Lineas(char* Texto, std::size_t Desde, std::size_t Fin);
    // La línea que empieza en Linea y acaba en el LF antes de Fin, byte a byte; devuelve dónde
    // empieza la siguiente.
    char* Partir_Linea(char* Linea, const char* Fin);
    // Los Largo bytes de una línea, sin su LF: les quita los CR y la entrega.
    void Partir_Texto(char* Linea, std::size_t Largo);
    // Una línea del bloque, que empieza en Linea, a la tanda de las que se entregan juntas.
    void Entregar(char* Linea, const TCampos_Linea& Campos);
    // Corta los nombres de Campos de más de Maximo_Nombre bytes: lo que queda de cada campo se
    // escribe tras el anterior y su "/", hacia el principio de Linea.
    TCampos_Linea Cortar_Nombres(char* Linea, const TCampos_Linea& Campos) const;
    // Una línea corta del bloque Texto, partida por sus marcas, a la tanda de las cortas.
    void Entregar_Corta(const char* Texto, std::uint32_t Inicio, const std::uint32_t (&Barras)[4]);
    // Las tandas se entregan en el orden de sus líneas: antes de llenar una, se vacía la otra.
    void Entregar_Tanda();
    void Entregar_Cortas();

    // Camino 2: una línea que empieza en Desde y no acaba en su bloque. Devuelve dónde empieza
    // la siguiente, o nada si el texto acaba con ella.
    std::optional<std::int64_t> Linea_Larga(const TLector& Leer, std::int64_t Desde);
    // Sigue la línea por un trozo de ella sin LF.
    void Recorrer_Trozo(std::string_view Trozo, TLinea_Larga& Linea);
    // Añade al campo en curso lo que se guarda de Trozo, que no tiene "/".
    void Sumar_Al_Campo(std::string_view Trozo, TLinea_Larga& Linea) const;
    // Una "/" cierra el campo en curso.
    void Cerrar_Campo(TLinea_Larga& Linea) const;
    void Entregar_Larga(const TLinea_Larga& Linea);

    TReceptor_Lineas& Receptor;
    std::size_t Bytes_Bloque;
    std::int64_t Tamano_Texto = 0;
    std::uint64_t Total_Lineas = 0;
    // Las líneas del bloque que aún no se han entregado.
    static constexpr std::size_t Lineas_Tanda = 64;
    std::array<TLinea_Partida, Lineas_Tanda> Tanda;
    std::size_t En_Tanda = 0;
    std::array<TLinea_Corta, Lineas_Tanda> Cortas;
    std::size_t En_Cortas = 0;
    const char* Bloque_Cortas = nullptr;
    // Lo que el receptor dice de sí, preguntado una vez.
    std::size_t Maximo_Codigo;
    std::size_t Maximo_Nombre;
    bool Avisa_Sin_Codigo;
    // Los nombres de las líneas que se parten por sus marcas, más cortos que Alcance_Linea, nunca
    // pasan de Maximo_Nombre.
    bool Caben_Cortas;
};
