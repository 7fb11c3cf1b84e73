#include "Semillas_Geografia.h"

#include "Archivo_Nuevo.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* Uso = "Uso: semillas_geografia [--] CARPETA";

} // namespace

// Escribe en CARPETA (la crea si hace falta) las semillas grandes de Ubica.txt. No sobrescribe
// ningún archivo. -h, --help y --version contestan sin escribir; una opción desconocida, o la
// carpeta que falta o sobra, sale con 2. Tras "--" la carpeta puede empezar por "-".
int main(int Cantidad, char** Valores) {
    std::vector<std::string> Argumentos(Valores + 1, Valores + Cantidad);
    const bool Con_Separador = !Argumentos.empty() && Argumentos.front() == "--";
    if (Con_Separador) {
        Argumentos.erase(Argumentos.begin());
    }
    const std::string Primero = Argumentos.empty() ? "" : Argumentos.front();
    if (!Con_Separador && (Primero == "-h" || Primero == "--help")) {
        std::cout << Uso
                  << "\nEscribe en CARPETA los textos grandes con que empieza el fuzzing "
                     "de Ubica.txt; nunca sobrescribe un archivo.\n";
        return 0;
    }
    if (!Con_Separador && Primero == "--version") {
        std::cout << "semillas_geografia (ConsultaCedulas) " CONSULTA_VERSION "\n";
        return 0;
    }
    if (!Con_Separador && Primero.size() > 1 && Primero.front() == '-') {
        std::cerr << "semillas_geografia: opción desconocida: " << Primero << '\n' << Uso << '\n';
        return 2;
    }
    if (Argumentos.size() != 1 || Primero.empty()) {
        std::cerr << Uso << '\n';
        return 2;
    }
    try {
        const std::filesystem::path Carpeta = Primero;
        std::filesystem::create_directories(Carpeta);
        for (const auto& Semilla : Semillas_Geografia()) {
            TArchivo_Nuevo Archivo((Carpeta / Semilla.Nombre).string());
            Archivo.Escribir(Semilla.Texto);
            Archivo.Terminar();
        }
        return 0;
    } catch (const std::exception& Error) {
        std::cerr << "semillas_geografia: " << Error.what() << '\n';
        return 1;
    }
}
