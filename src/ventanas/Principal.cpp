// Entrada del programa. Con --help, --version o --buscar contesta sin ventana (ni pantalla);
// si no, crea la ventana principal con las carpetas de datos (la dada o, sin ella, las de
// Carpetas_Datos.h), la ventana "Acerca de" oculta, y corre el bucle de mensajes.
#include "Aplicacion.h"
#include "Carpetas_Datos.h"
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
#include <vector>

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
    std::vector<std::string> Carpetas;
    Guardar(nullptr, [&Carpetas, &Orden] { Carpetas = Carpetas_Datos(Orden); });
    if (Carpetas.empty()) {
        return 1;
    }
    TForma_Principal Forma_Principal(std::move(Carpetas));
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
    // El nombre con que se llamó al programa: la orden instalada tiene el suyo.
    std::string Nombre = Plataforma::Nombre_Programa(argc, argv);
    if (Nombre.empty()) {
        Nombre = "ConsultaCedulas";
    }
    TOrden_Programa Orden;
    try {
        Orden = Interpretar_Linea_Ordenes(Plataforma::Argumentos_Programa(argc, argv));
    } catch (const TError_Linea_Ordenes& Error) {
        std::cerr << Nombre << ": " << Error.what() << "\nPruebe \"" << Nombre << " --help\".\n";
        return 2;
    }
    if (Orden.Accion != TAccion_Programa::Ventana) {
        const auto Ayuda = [&Nombre, &Orden] {
            return Texto_Ayuda(Nombre, Orden.Datos_Usuario, Lugares_Datos());
        };
        return Atender_Sin_Ventana(Orden, {Nombre, Ayuda, Texto_Version()});
    }
    return Abrir_Ventanas(argv[0], Orden);
}
