/*
 * Reads the Ubica.txt format by plain substring searches, to give tests a result to compare with.
 * Entradas_Referencia and Lineas_Sin_Barra_Referencia cut and clean the text in the same way, so
 * entry i of the first is line i + 1 of the second. Es_Clave_De_Codigo works apart from them, on a
 * key alone.
 */
#include "Referencia_Ubica.h"

#include <algorithm>

std::vector<TCampos> Entradas_Referencia(std::string Texto) {
    Texto = Texto.substr(0, Texto.find('\x1A'));
    std::erase(Texto, '\r');
    std::vector<TCampos> Entradas;
    for (std::size_t Inicio = 0; Inicio < Texto.size();) {
        // With no LF left, find gives npos and the minimum makes the last line end with the text.
        const std::size_t Fin = std::min(Texto.find('\n', Inicio), Texto.size());
        std::string Resto = Texto.substr(Inicio, Fin - Inicio);
        TCampos Campos{};
        // A field without its closing slash stays empty and anything after the fourth is dropped:
        // "a/b" leaves only "a".
        for (std::string& Campo : Campos) {
            const auto Barra = Resto.find('/');
            if (Barra == std::string::npos) {
                break;
            }
            Campo = Resto.substr(0, Barra);
            Resto.erase(0, Barra + 1);
        }
        Entradas.push_back(Campos);
        Inicio = Fin + 1;
    }
    return Entradas;
}

std::vector<std::uint64_t> Lineas_Sin_Barra_Referencia(std::string Texto) {
    Texto = Texto.substr(0, Texto.find('\x1A'));
    std::erase(Texto, '\r');
    std::vector<std::uint64_t> Lineas;
    std::uint64_t Numero = 0;
    for (std::size_t Inicio = 0; Inicio < Texto.size();) {
        const std::size_t Fin = std::min(Texto.find('\n', Inicio), Texto.size());
        ++Numero;
        if (Texto.substr(Inicio, Fin - Inicio).find('/') == std::string::npos) {
            Lineas.push_back(Numero);
        }
        Inicio = Fin + 1;
    }
    return Lineas;
}

namespace {

bool Es_Parte(std::string_view Cifras) {
    if (!std::all_of(Cifras.begin(), Cifras.end(), [](char C) { return C >= '0' && C <= '9'; })) {
        return false;
    }
    if (Cifras.size() == 2) {
        return true;
    }
    const int Valor = std::stoi(std::string(Cifras));
    return Cifras.size() == 3 && Valor >= 100 && Valor <= 255;
}

} // namespace

bool Es_Clave_De_Codigo(std::string_view Clave) {
    // The length alone can be ambiguous, so splits are tried until one fits: "1234567" fails as
    // 12-34-567 and 12-345-67 but passes as 123-45-67.
    for (const std::size_t Primera : {2, 3}) {
        for (const std::size_t Segunda : {2, 3}) {
            for (const std::size_t Tercera : {2, 3}) {
                if (Clave.size() == Primera + Segunda + Tercera &&
                    Es_Parte(Clave.substr(0, Primera)) &&
                    Es_Parte(Clave.substr(Primera, Segunda)) &&
                    Es_Parte(Clave.substr(Primera + Segunda))) {
                    return true;
                }
            }
        }
    }
    return false;
}
