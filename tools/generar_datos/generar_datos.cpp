/*
 * Entry point: interprets the arguments, then prints the help or version text or generates the
 * files, and turns exceptions into the exit status.
 */
#include "Argumentos.h"
#include "Plataforma.h"
#include "Salida_Orden.h"

#include <iostream>

// Escribe en CARPETA un Todo.dat y un Ubica.txt inventados que encajan entre sí.
int main(int Cantidad, char** Valores) {
    try {
        const auto Orden =
            Interpretar_Argumentos(Plataforma::Argumentos_Programa(Cantidad, Valores));
        switch (Orden.Peticion) {
        case TPeticion_Generacion::Ayuda:
            Escribir_Salida_Estandar(Ayuda_Generar_Datos());
            return 0;
        case TPeticion_Generacion::Version:
            Escribir_Salida_Estandar("generar_datos (ConsultaCedulas) " CONSULTA_VERSION "\n");
            return 0;
        case TPeticion_Generacion::Generar:
            break;
        }
        Generar_Datos(Orden.Parametros, Orden.Carpeta);
        return 0;
    } catch (const TError_Argumentos& Error) {
        // This handler has to precede the std::exception one, which would also match
        // TError_Argumentos and return 1 without the usage line.
        std::cerr << "generar_datos: " << Error.what() << '\n' << Uso_Generar_Datos << '\n';
        return 2;
    } catch (const std::exception& Error) {
        std::cerr << "generar_datos: " << Error.what() << '\n';
        return 1;
    }
}
