// Entrada del programa: crea la ventana principal con la carpeta del ejecutable como carpeta
// de datos, la ventana "Acerca de" oculta, y corre el bucle de mensajes.
#include "Guardia.h"
#include "Plataforma.h"
#include "Unidad_Acerca.h"
#include "Unidad_Principal.h"

#include <QApplication>
#include <string>

int main(int argc, char* argv[]) {
    QApplication Aplicacion(argc, argv);
    // Sin carpeta del ejecutable no hay datos que buscar: el fallo se muestra y se termina.
    std::string Carpeta;
    Guardar(nullptr, [&Carpeta] { Carpeta = Plataforma::Carpeta_Ejecutable(); });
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
