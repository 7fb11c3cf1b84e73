#pragma once

#include "Bufer.h"

#include <cstdint>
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
class TLista_Geografia {
public:
    TLista_Geografia() = default;
    TLista_Geografia(const TLista_Geografia&) = delete;
    TLista_Geografia& operator=(const TLista_Geografia&) = delete;

    // Marca la tabla como cargada y lee la ruta. Un fallo de lectura lanza
    // TError_Entrada_Salida; la tabla conserva lo leído hasta entonces.
    void Cargar(const std::string& Ruta);
    // Interpreta el contenido de un Ubica.txt ya leído: añade sus entradas y deja la tabla
    // cargada.
    void Interpretar(std::string_view Contenido);

    // Busca por el texto de Codigo_Texto ("01-02-03"); la última entrada con la clave gana.
    TUbicacion Buscar(std::string_view Codigo_Texto) const;
    void Liberar();

    bool Cargada() const noexcept { return Geografia_Cargada; }
    std::size_t Entradas() const noexcept { return Lista.size(); }
    TGeografia Entrada(std::size_t Indice) const;
    // Memoria que ocupa la tabla cargada, en bytes.
    std::size_t Memoria() const noexcept;

private:
    // Los campos de una entrada van seguidos en Textos, cada uno tras la "/" del anterior.
    struct TEntrada {
        std::uint64_t Inicio;      // desplazamiento del código en Textos
        std::uint32_t Longitud[4]; // código, estado, distrito, municipio
    };

    void Vaciar();
    // Crea las entradas de las líneas de Textos a partir de Desde y las indexa.
    void Analizar(std::size_t Desde);
    void Reservar_Entradas(std::string_view Texto);
    // Parte una línea sin el recorrido rápido: quita sus CR en su sitio y busca sus "/". Para
    // las que tienen un CR dentro de un campo y para lo que sigue al último LF.
    void Partir_Linea_Aparte(std::size_t Inicio, std::size_t Fin);
    std::string_view Campo(const TEntrada& Entrada, int Numero) const;

    // Deja el índice con sitio para Claves claves sin pasar de media ocupación.
    void Preparar_Indice(std::size_t Claves);
    void Indexar(std::uint32_t Posicion);
    // El hueco del índice que guarda Clave, o el vacío donde iría.
    std::size_t Hueco(std::string_view Clave, std::uint64_t Dispersion) const;
    std::uint32_t Etiqueta(std::uint64_t Dispersion) const noexcept;

    bool Geografia_Cargada = false;
    TBufer Textos;
    std::vector<TEntrada> Lista;
    // Cada hueco guarda en sus Bits_Posicion bits bajos una posición de Lista y en los altos
    // parte de la dispersión de su clave, que evita comparar claves que no pueden ser iguales.
    std::vector<std::uint32_t> Indice;
    int Bits_Posicion = 0;
};
