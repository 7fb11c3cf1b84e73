/*
 * Builds the message for a name already taken, and a temporary name in the target's own folder.
 */
#include "Archivo_Nuevo.h"

#include "Plataforma.h"

#include <array>
#include <random>

std::string Texto_Ya_Existe(const std::string& Ruta) {
    return "ya existe " + Plataforma::Ruta_Visible(Ruta) + "; no se sobrescribe nada";
}

// Dieciséis cifras hexadecimales al azar: un nombre que nadie más elige a la vez.
std::string Ruta_Temporal(const std::string& Ruta) {
    static std::mt19937_64 Azar{std::random_device{}()};
    constexpr std::array<char, 16> Cifras{'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string Sufijo;
    // Each turn takes the lowest four bits, so 64 random bits give exactly sixteen digits, lowest
    // first.
    for (auto Valor = Azar(); Sufijo.size() < 16; Valor >>= 4) {
        Sufijo += Cifras[Valor & 0xF];
    }
    const auto Barra = Ruta.find_last_of("/\\");
    // Without a separator the name starts at 0; "datos/a.txt" gives "datos/.a.txt." plus the
    // suffix.
    const auto Inicio = Barra == std::string::npos ? 0 : Barra + 1;
    return Ruta.substr(0, Inicio) + "." + Ruta.substr(Inicio) + "." + Sufijo;
}
