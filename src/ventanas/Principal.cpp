// Entrada del programa. Con --help, --version o --buscar contesta sin ventana (ni pantalla);
// si no, crea la ventana principal con la carpeta de datos (la dada o la del ejecutable), la
// ventana "Acerca de" oculta, y corre el bucle de mensajes.
#include "Aplicacion.h"
#include "Guardia.h"
#include "Linea_Ordenes.h"
#include "Orden_Sin_Ventana.h"
#include "Pantalla_Necesaria.h"
#include "Plataforma.h"
#include "Unidad_Acerca.h"
#include "Unidad_Principal.h"

#include <QApplication>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

namespace {

// Qt solo ve el nombre del programa: la orden ya se leyó, y una carpeta como "-reverse" o
// "-stylesheet=x.qss" no es una opción de Qt.
int Abrir_Ventanas(char* Nombre_Programa, const TOrden_Programa& Orden) {
    int Cantidad = 1;
    char* Argumentos_Qt[] = {Nombre_Programa, nullptr};
    std::optional<TPantalla_Necesaria> Pantalla(std::in_place);
    QApplication Aplicacion(Cantidad, Argumentos_Qt);
    Pantalla.reset();
    Preparar_Aplicacion(Aplicacion);
    // Sin carpeta del ejecutable no hay datos que buscar: el fallo se muestra y se termina.
    std::string Carpeta;
    Guardar(nullptr, [&Carpeta, &Orden] { Carpeta = Carpeta_Datos(Orden); });
    if (Carpeta.empty()) {
        return 1;
    }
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
        Orden = Interpretar_Linea_Ordenes(Plataforma::Argumentos_Programa(argc, argv));
    } catch (const TError_Linea_Ordenes& Error) {
        std::cerr << "ConsultaCedulas: " << Error.what()
                  << "\nPruebe \"ConsultaCedulas --help\".\n";
        return 2;
    }
    if (Orden.Accion != TAccion_Programa::Ventana) {
        return Atender_Sin_Ventana(Orden, {"ConsultaCedulas", Texto_Ayuda(), Texto_Version()});
    }
    return Abrir_Ventanas(argv[0], Orden);
}
