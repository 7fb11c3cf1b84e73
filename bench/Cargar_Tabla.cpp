// cargar_tabla RUTA: carga un Ubica.txt como lo carga el programa y dice cuántas líneas tiene,
// cuántas entradas guardó y cuánta memoria ocupan. Para medir el proceso entero con
// /usr/bin/time -f %M.
#include "Geografia.h"

#include <exception>
#include <iostream>

int main(int Cantidad, char** Valores) {
    if (Cantidad != 2) {
        std::cerr << "uso: cargar_tabla RUTA\n";
        return 2;
    }
    try {
        TLista_Geografia Tabla;
        Tabla.Cargar(Valores[1]);
        std::cout << "líneas " << Tabla.Entradas() << ", guardadas " << Tabla.Guardadas()
                  << ", memoria " << Tabla.Memoria() << " bytes\n";
    } catch (const std::exception& Error) {
        std::cerr << "cargar_tabla: " << Error.what() << '\n';
        return 1;
    }
    return 0;
}
