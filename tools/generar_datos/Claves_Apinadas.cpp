#include "Claves_Apinadas.h"

#include "Clave_Geografia.h"
#include "Ficha.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace {

std::uint64_t Mezcla_Fija(std::uint64_t Valor) {
    Valor = (Valor ^ (Valor >> 33)) * 0xFF51AFD7ED558CCDull;
    Valor = (Valor ^ (Valor >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return Valor ^ (Valor >> 33);
}

std::uint64_t Clave_De(const TCodigo& Codigo) {
    TFicha Ficha;
    std::copy(Codigo.begin(), Codigo.end(), Ficha.Codigo.begin());
    return Clave_Geografia::De_Ficha(Ficha);
}

// Todos los códigos posibles, uno tras otro.
template <typename THacer> void Para_Cada_Codigo(THacer&& Hacer) {
    for (unsigned Primera = 0; Primera < 256; ++Primera) {
        for (unsigned Segunda = 0; Segunda < 256; ++Segunda) {
            for (unsigned Tercera = 0; Tercera < 256; ++Tercera) {
                Hacer(TCodigo{static_cast<std::uint8_t>(Primera),
                              static_cast<std::uint8_t>(Segunda),
                              static_cast<std::uint8_t>(Tercera)});
            }
        }
    }
}

} // namespace

std::size_t Huecos_Indice_Fijo(std::size_t Claves) {
    return std::bit_ceil(std::max<std::size_t>(2 * Claves, 8));
}

std::size_t Hueco_Indice_Fijo(const TCodigo& Codigo, std::size_t Huecos) {
    return static_cast<std::size_t>(Mezcla_Fija(Clave_De(Codigo)) & (Huecos - 1));
}

namespace {

// Cuántos códigos empiezan en los primeros Hasta huecos.
std::size_t Codigos_En(const std::vector<std::uint32_t>& Por_Hueco, std::size_t Hasta) {
    std::size_t Total = 0;
    for (std::size_t Hueco = 0; Hueco < Hasta; ++Hueco) {
        Total += Por_Hueco[Hueco];
    }
    return Total;
}

// Los códigos de claves distintas (dos códigos pueden dar la misma: 10-100-05 y 101-00-05) que
// empiezan en los primeros Hasta huecos, de los primeros huecos a los últimos.
std::vector<TCodigo> Codigos_Hasta(std::size_t Hasta, std::size_t Huecos) {
    std::vector<std::tuple<std::size_t, std::uint64_t, TCodigo>> Elegibles;
    Para_Cada_Codigo([&](const TCodigo& Codigo) {
        if (const std::size_t Hueco = Hueco_Indice_Fijo(Codigo, Huecos); Hueco < Hasta) {
            Elegibles.emplace_back(Hueco, Clave_De(Codigo), Codigo);
        }
    });
    std::sort(Elegibles.begin(), Elegibles.end());
    const auto Misma_Clave = [](const auto& A, const auto& B) {
        return std::get<1>(A) == std::get<1>(B);
    };
    Elegibles.erase(std::unique(Elegibles.begin(), Elegibles.end(), Misma_Clave), Elegibles.end());
    std::vector<TCodigo> Codigos;
    for (const auto& Elegible : Elegibles) {
        Codigos.push_back(std::get<2>(Elegible));
    }
    return Codigos;
}

} // namespace

// Se cuentan los códigos de cada hueco para saber hasta qué hueco hay bastantes, y se toman los
// de esos huecos; si, quitadas las claves repetidas, faltan, se toman más huecos.
std::vector<TCodigo> Codigos_Apinados(std::size_t Cantidad) {
    const std::size_t Huecos = Huecos_Indice_Fijo(Cantidad);
    std::vector<std::uint32_t> Por_Hueco(Huecos, 0);
    Para_Cada_Codigo(
        [&](const TCodigo& Codigo) { ++Por_Hueco[Hueco_Indice_Fijo(Codigo, Huecos)]; });
    for (std::size_t Hasta = 1;; Hasta = std::min(2 * Hasta, Huecos)) {
        if (Codigos_En(Por_Hueco, Hasta) < Cantidad && Hasta < Huecos) {
            continue;
        }
        std::vector<TCodigo> Codigos = Codigos_Hasta(Hasta, Huecos);
        if (Codigos.size() < Cantidad && Hasta < Huecos) {
            continue;
        }
        Codigos.resize(std::min(Cantidad, Codigos.size()));
        std::sort(Codigos.begin(), Codigos.end());
        return Codigos;
    }
}
