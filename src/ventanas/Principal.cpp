// Entrada del programa. Con --help, --version o --buscar contesta sin ventana (ni pantalla);
// si no, crea la ventana principal con las carpetas de datos (la dada o, sin ella, las de
// Carpetas_Datos.h), la ventana "Acerca de" oculta, y corre el bucle de mensajes.
#include "Aplicacion.h"
#include "Busqueda_Sin_Ventana.h"
#include "Carpetas_Datos.h"
#include "Guardia.h"
#include "Linea_Ordenes.h"
#include "Plataforma.h"
#include "Texto_Error.h"
#include "Unidad_Acerca.h"
#include "Unidad_Principal.h"

#include <QApplication>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Abrir_Ventanas(int argc, char* argv[], const TOrden_Programa& Orden) {
    QApplication Aplicacion(argc, argv);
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

// Contesta sin ventana: lo que sería el cuadro de error va a la salida de errores (también el
// fallo al buscar la carpeta del ejecutable, que la ayuda nombra).
template <typename TRespuesta> int Contestar(TRespuesta&& Respuesta) {
    try {
        return Respuesta();
    } catch (const std::exception& Error) {
        std::cerr << Texto_Caja_Error(Error.what()) << '\n';
        return 1;
    }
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
    switch (Orden.Accion) {
    case TAccion_Programa::Ayuda:
        return Contestar([&Nombre, &Orden] {
            std::cout << Texto_Ayuda(Nombre, Orden.Datos_Usuario, Lugares_Datos());
            return 0;
        });
    case TAccion_Programa::Version:
        std::cout << Texto_Version();
        return 0;
    case TAccion_Programa::Buscar:
        return Contestar([&Orden] {
            return Buscar_Sin_Ventana(Orden.Numero, Carpetas_Datos(Orden), std::cout, std::cerr);
        });
    case TAccion_Programa::Ventana:
        break;
    }
    return Abrir_Ventanas(argc, argv, Orden);
}
