// cifrar_texto [TEXTO]: cifra TEXTO (o, sin argumento, la entrada estándar sin su salto de
// línea final) con la clave de los textos guardados y escribe el inicializador C++ del arreglo
// de bytes. Los bytes se toman tal cual, en Windows-1252. Sale con 1 si el texto pasa de 255
// bytes y con 2 si se le da más de un argumento o una opción desconocida.
#include "Cifrado.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr const char* Uso = "Uso: cifrar_texto [TEXTO]";
constexpr const char* Ayuda =
    "Cifra TEXTO (o, sin él, la entrada estándar sin su salto de línea final), de hasta 255\n"
    "bytes, y escribe el inicializador C++ del arreglo de bytes que guarda el programa.\n"
    "\n"
    "  --            lo que sigue es el texto, aunque empiece por \"-\"\n"
    "  -h, --help    muestra esta ayuda y termina\n"
    "  --version     muestra la versión y termina\n";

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
    std::vector<std::string> Argumentos(argv + 1, argv + argc);
    // Tras "--", el argumento es el texto aunque empiece por "-"; "-" a secas también lo es.
    const bool Con_Separador = !Argumentos.empty() && Argumentos.front() == "--";
    if (Con_Separador) {
        Argumentos.erase(Argumentos.begin());
    }
    if (Argumentos.size() > 1) {
        std::cerr << Uso << '\n';
        return 2;
    }
    const std::string Primero = Argumentos.empty() ? "" : Argumentos.front();
    if (!Con_Separador && (Primero == "-h" || Primero == "--help")) {
        std::cout << Uso << "\n" << Ayuda;
        return 0;
    }
    if (!Con_Separador && Primero == "--version") {
        std::cout << "cifrar_texto (ConsultaCedulas) " CONSULTA_VERSION "\n";
        return 0;
    }
    if (!Con_Separador && Primero.size() > 1 && Primero.front() == '-') {
        std::cerr << "cifrar_texto: opción desconocida: " << Primero << '\n' << Uso << '\n';
        return 2;
    }
    try {
        const std::string Plano = Argumentos.empty() ? Leer_Entrada() : Primero;
        std::cout << Inicializador(Cifrar_Texto(Plano, Semilla_Textos)) << '\n';
    } catch (const std::exception& Error) {
        std::cerr << "cifrar_texto: " << Error.what() << '\n';
        return 1;
    }
    return 0;
}
