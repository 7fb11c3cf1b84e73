// Entrada del programa. Con --help, --version o --buscar contesta sin ventana (ni pantalla);
// si no, crea la ventana principal con la carpeta de datos (la dada o la del ejecutable), la
// ventana "Acerca de" oculta, y corre el bucle de mensajes.
#include "Aplicacion.h"
#include "Busqueda_Sin_Ventana.h"
#include "Ejecutable.h"
#include "Guardia.h"
#include "Linea_Ordenes.h"
#include "Unidad_Acerca.h"
#include "Unidad_Principal.h"

#include <QApplication>
#include <iostream>

namespace {

int Abrir_Ventanas(int argc, char* argv[], const std::string& Carpeta) {
    QApplication Aplicacion(argc, argv);
    Preparar_Aplicacion(Aplicacion);
    TForma_Principal Forma_Principal(Carpeta);
    TForma_Acerca Forma_Acerca(&Forma_Principal);
    Forma_Principal.Poner_Forma_Acerca(&Forma_Acerca);
    // Terminar acaba el bucle sin cerrar las ventanas: no corre la secuencia de cierre.
    QObject::connect(
        &Forma_Principal, &TForma_Principal::Terminacion_Pedida, &Aplicacion,
        [&Forma_Principal] { Guardar(&Forma_Principal, [] { QCoreApplication::exit(0); }); });
    Forma_Principal.show();
    Forma_Principal.raise();
    Forma_Principal.activateWindow();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    TOrden_Programa Orden;
    try {
        Orden = Interpretar_Linea_Ordenes({argv + 1, argv + argc});
    } catch (const TError_Linea_Ordenes& Error) {
        std::cerr << "ConsultaCedulas: " << Error.what()
                  << "\nPruebe \"ConsultaCedulas --help\".\n";
        return 2;
    }
    switch (Orden.Accion) {
    case TAccion_Programa::Ayuda:
        std::cout << Texto_Ayuda();
        return 0;
    case TAccion_Programa::Version:
        std::cout << Texto_Version();
        return 0;
    case TAccion_Programa::Buscar:
        return Buscar_Sin_Ventana(Orden.Numero, Orden.Carpeta.value_or(Carpeta_Ejecutable()),
                                  std::cout, std::cerr);
    case TAccion_Programa::Ventana:
        break;
    }
    return Abrir_Ventanas(argc, argv, Orden.Carpeta.value_or(Carpeta_Ejecutable()));
}
