// cifrar_texto [TEXTO]: cifra TEXTO (o, sin argumento, la entrada estándar sin su salto de
// línea final) con la clave de los textos guardados y escribe el inicializador C++ del arreglo
// de bytes. Los bytes se toman tal cual, en Windows-1252. Sale con 1 si el texto pasa de 255
// bytes y con 2 si se le da más de un argumento.
#include "Cifrado.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>

namespace {

std::string Leer_Entrada() {
    std::string Texto{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    if (!Texto.empty() && Texto.back() == '\n') {
        Texto.pop_back();
    }
    return Texto;
}

// "{0x1f, 0xa0, …}": cada byte en dos cifras hexadecimales.
std::string Inicializador(const std::string& Bytes) {
    std::string Texto = "{";
    char Cifras[8];
    for (std::size_t I = 0; I < Bytes.size(); ++I) {
        std::snprintf(Cifras, sizeof Cifras, "%s0x%02x", I == 0 ? "" : ", ",
                      static_cast<unsigned char>(Bytes[I]));
        Texto += Cifras;
    }
    return Texto + "}";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2) {
        std::cerr << "Uso: cifrar_texto [TEXTO]\n";
        return 2;
    }
    try {
        const std::string Plano = argc == 2 ? std::string(argv[1]) : Leer_Entrada();
        std::cout << Inicializador(Cifrar_Texto(Plano, Semilla_Textos)) << '\n';
    } catch (const std::exception& Error) {
        std::cerr << "cifrar_texto: " << Error.what() << '\n';
        return 1;
    }
    return 0;
}
