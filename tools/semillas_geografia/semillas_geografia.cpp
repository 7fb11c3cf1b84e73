#include "Semillas_Geografia.h"

#include "Archivo_Nuevo.h"

#include <filesystem>
#include <iostream>

// Escribe en CARPETA (la crea si hace falta) las semillas grandes de Ubica.txt. No sobrescribe
// ningún archivo.
int main(int Cantidad, char** Valores) {
    if (Cantidad != 2) {
        std::cerr << "Uso: semillas_geografia CARPETA\n";
        return 2;
    }
    try {
        const std::filesystem::path Carpeta = Valores[1];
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
