// Entrada de consultacedulas-buscar: la búsqueda de "ConsultaCedulas --buscar" como programa
// de consola, sin ninguna biblioteca gráfica.
#include "Linea_Ordenes.h"
#include "Orden_Sin_Ventana.h"
#include "Plataforma.h"

#include <iostream>

int main(int argc, char* argv[]) {
    const TTextos_Orden Textos{"consultacedulas-buscar", Texto_Ayuda_Buscar,
                               Texto_Version_Buscar()};
    TOrden_Programa Orden;
    try {
        Orden = Interpretar_Orden_Buscar(Plataforma::Argumentos_Programa(argc, argv));
    } catch (const TError_Linea_Ordenes& Error) {
        std::cerr << Textos.Nombre << ": " << Error.what() << "\nPruebe \"" << Textos.Nombre
                  << " --help\".\n";
        return 2;
    }
    return Atender_Sin_Ventana(Orden, Textos);
}
