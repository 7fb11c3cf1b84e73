#include "Argumentos.h"

#include <iostream>

// Escribe en CARPETA un Todo.dat y un Ubica.txt inventados que encajan entre sí.
int main(int Cantidad, char** Valores) {
    try {
        const auto Orden = Interpretar_Argumentos({Valores + 1, Valores + Cantidad});
        Generar_Datos(Orden.Parametros, Orden.Carpeta);
        return 0;
    } catch (const TError_Argumentos& Error) {
        std::cerr << "generar_datos: " << Error.what() << '\n' << Uso_Generar_Datos << '\n';
        return 2;
    } catch (const std::exception& Error) {
        std::cerr << "generar_datos: " << Error.what() << '\n';
        return 1;
    }
}
