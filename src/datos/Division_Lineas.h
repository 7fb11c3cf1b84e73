#pragma once

#include "Bufer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Las longitudes del código, el estado, el distrito y el municipio de una línea; 0 para un campo
// que no cierra ninguna "/".
using TLongitudes_Campos = std::array<std::uint64_t, 4>;

// Bytes que se pueden leer tras el principio del código que recibe TReceptor_Lineas::Quiere.
inline constexpr std::size_t Holgura_Codigo = 16;

// Lo que recibe las líneas que parte TDivision_Lineas. Un campo es lo que hay antes de la "/"
// que lo cierra, sin sus CR; tras la cuarta "/" no hay más campos.
class TReceptor_Lineas {
public:
    // Una línea cuyo código cierra una "/" y no pasa de Maximo_Codigo() bytes. Si la quiere,
    // recibe después su texto con Anadir y sus longitudes con Cerrar. Desde Codigo.data() se
    // pueden leer Holgura_Codigo bytes.
    virtual bool Quiere(std::string_view Codigo) = 0;
    // Un trozo del texto de la línea querida: sus campos cerrados, uno tras otro con una "/"
    // entre cada dos. Puede llegar en varios trozos.
    virtual void Anadir(std::string_view Trozo) = 0;
    virtual void Cerrar(const TLongitudes_Campos& Longitudes) = 0;
    // Ya llegaron todas las líneas de un bloque. Partidos: hasta qué byte del texto llegan las
    // líneas ya entregadas; Ultimo: si el texto acabó.
    virtual void Bloque_Terminado(std::int64_t Partidos, bool Ultimo) = 0;
    virtual std::uint64_t Maximo_Codigo() const noexcept = 0;

protected:
    ~TReceptor_Lineas() = default;
};

// Parte un Ubica.txt en líneas leyéndolo de bloque en bloque: una línea acaba en LF, los CR no
// cuentan, el texto acaba en el primer Ctrl-Z y un LF al final no abre otra línea. Solo guarda
// un bloque: una línea más larga se recorre por bloques y lo que se quiere de ella se lee otra
// vez para entregarlo.
class TDivision_Lineas {
public:
    // Lee Bytes bytes del texto desde el byte Desde; devuelve los leídos, menos solo al final.
    using TLector =
        std::function<std::size_t(std::int64_t Desde, char* Destino, std::size_t Bytes)>;
    static constexpr std::size_t Bytes_Bloque_Normal = std::size_t{1} << 20;

    explicit TDivision_Lineas(TReceptor_Lineas& Receptor,
                              std::size_t Bytes_Bloque = Bytes_Bloque_Normal);

    // Parte todo el texto. Tras el bloque del primer Ctrl-Z no lee nada más.
    void Recorrer(const TLector& Leer);
    // Líneas partidas hasta ahora, también cuando una lectura ha fallado. Mientras el receptor
    // recibe una línea, ya la cuenta.
    std::uint64_t Lineas() const noexcept { return Total_Lineas; }

private:
    // Parte las líneas de los primeros Fin bytes del búfer; con Ultimo, lo que sigue a su último
    // LF es la última línea del texto.
    void Partir_Bloque(std::size_t Fin, bool Ultimo);
    // Parte las líneas del búfer entre Desde y Fin, que acaba en LF.
    void Partir_Lineas(std::size_t Desde, std::size_t Fin);
    // La línea del búfer que empieza en Inicio, por sus bytes; devuelve dónde empieza la otra.
    std::size_t Partir_Linea(std::size_t Inicio);
    // Los Largo bytes de una línea, sin su LF: les quita los CR y entrega la línea.
    void Partir_Texto(char* Linea, std::size_t Largo);
    void Entregar(const char* Linea, const TLongitudes_Campos& Longitudes, std::size_t Largo);
    // Una línea que empieza en Desde y no acaba en su bloque. Devuelve dónde empieza la
    // siguiente, o nada si el texto acaba con ella.
    std::optional<std::int64_t> Linea_Larga(const TLector& Leer, std::int64_t Desde);
    // Lee Bytes_Bloque bytes desde Desde, hasta el primer Ctrl-Z; Final dice si el texto acaba en
    // él.
    std::size_t Leer_Bloque(const TLector& Leer, std::int64_t Desde, bool& Final);
    // Entrega los bytes entre Desde y Hasta sin sus CR; devuelve cuántos entregó.
    std::uint64_t Copiar_Campo(const TLector& Leer, std::int64_t Desde, std::int64_t Hasta);

    TReceptor_Lineas& Receptor;
    std::size_t Bytes_Bloque;
    TBufer Bufer;
    std::string Codigo_Largo;
    std::uint64_t Total_Lineas = 0;
};
