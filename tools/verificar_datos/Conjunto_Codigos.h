#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Un conjunto de códigos geográficos: un bit por cada uno de los 2^24 valores de tres bytes.
class TConjunto_Codigos {
public:
    TConjunto_Codigos() : Bits(Total_Codigos / 64) {}

    // El valor de los tres bytes de código tal como están en el registro.
    static constexpr std::uint32_t Valor(const unsigned char* Codigo) {
        return static_cast<std::uint32_t>(Codigo[0]) << 16 |
               static_cast<std::uint32_t>(Codigo[1]) << 8 | Codigo[2];
    }

    bool Contiene(std::uint32_t Codigo) const { return (Bits[Codigo >> 6] >> (Codigo & 63)) & 1; }
    void Poner(std::uint32_t Codigo) { Bits[Codigo >> 6] |= std::uint64_t{1} << (Codigo & 63); }

private:
    static constexpr std::uint32_t Total_Codigos = 1u << 24;
    std::vector<std::uint64_t> Bits;
};

// Pone en Conjunto cada código cuyo texto sin guiones es Clave. Una parte de dos cifras es un
// byte menor que 100 y una de tres, uno de 100 a 255, así que una clave de 7 u 8 cifras puede
// leerse de más de una manera ("1201200": 120-12-00 y 12-01-200); una clave que no sale de
// ningún código no pone nada.
void Poner_Codigos_De_Clave(std::string_view Clave, TConjunto_Codigos& Conjunto);
