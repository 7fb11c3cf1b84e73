// Arranque de un proceso entero hasta su primera página pintada, para medirlo desde fuera
// (tiempo del proceso completo, sin reloj propio):
//   arranque_proceso programa CARPETA: el programa como lo abre ConsultaCedulas, con los datos
//     de CARPETA; acaba al pintarse la primera página de la rejilla;
//   arranque_proceso minimo: una ventana mínima con un QTableWidget vacío de 5 × 22, compilada
//     igual; acaba en su primer pintado.
// La razón entre los dos, midiendo uno y otro por turnos, es la cifra del arranque.
#include "Aplicacion.h"
#include "Unidad_Acerca.h"
#include "Unidad_Principal.h"
#include "Vigia_Pintado.h"

#include <QApplication>
#include <QTableView>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Terminar() {
    QCoreApplication::exit(0);
}

void Mostrar(QWidget& Ventana) {
    Ventana.show();
    Ventana.raise();
    Ventana.activateWindow();
}

int Programa(const std::string& Carpeta) {
    Preparar_Aplicacion(*qApp);
    TForma_Principal Forma_Principal(Carpeta);
    TForma_Acerca Forma_Acerca(&Forma_Principal);
    Forma_Principal.Poner_Forma_Acerca(&Forma_Acerca);
    TVigia_Pintado Vigia(*Forma_Principal.findChild<QTableView*>(QStringLiteral("AdvStringGrid1")),
                         Terminar);
    Mostrar(Forma_Principal);
    return QApplication::exec();
}

int Minimo() {
    QWidget Ventana;
    auto* Tabla = new QTableWidget(22, 5, &Ventana);
    (new QVBoxLayout(&Ventana))->addWidget(Tabla);
    Ventana.resize(652, 464);
    TVigia_Pintado Vigia(*Tabla, Terminar);
    Mostrar(Ventana);
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    const bool Es_Programa = argc == 3 && std::strcmp(argv[1], "programa") == 0;
    const bool Es_Minimo = argc == 2 && std::strcmp(argv[1], "minimo") == 0;
    if (!Es_Programa && !Es_Minimo) {
        std::fputs("Uso: arranque_proceso programa CARPETA | arranque_proceso minimo\n", stderr);
        return 2;
    }
    QApplication Aplicacion(argc, argv);
    return Es_Programa ? Programa(argv[2]) : Minimo();
}
