#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QtTest>
#include <string>
#include <vector>

// Las pruebas corren sin pantalla: la plataforma se fija antes de crear la aplicación, y el
// cierre de la última ventana no acaba la aplicación de prueba.
#define PRUEBA_VENTANAS(Clase)                                                                     \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication Aplicacion(argc, argv);                                                       \
        Aplicacion.setQuitOnLastWindowClosed(false);                                               \
        Clase Prueba;                                                                              \
        return QTest::qExec(&Prueba, argc, argv);                                                  \
    }

// Todo.dat con Cantidad fichas: la ficha i tiene el número 10 × i y el código
// (1 + i % 3, i % 4, 7).
void Escribir_Fichas(const QString& Carpeta, int Cantidad);
// Ubica.txt con los nombres de los doce códigos de Escribir_Fichas: "E<a>", "D<a><b>", "M<a><b>".
void Escribir_Ubica(const QString& Carpeta);
std::string Bytes_De(const QString& Ruta);

// Lo que mostraba un cuadro de mensaje cuando se contestó.
struct TCuadro_Visto {
    QString Titulo;
    QString Texto;
    QMessageBox::Icon Icono = QMessageBox::NoIcon;
    Qt::TextFormat Formato = Qt::AutoText;
    int Botones = 0;
    bool Centrado = false;
};

// Contesta con "Aceptar" cada cuadro de mensaje modal que aparezca mientras vive, como lo
// haría una persona, y anota lo que mostraba. Después reactiva la ventana de debajo.
class TContestador final : public QObject {
public:
    TContestador();

    const std::vector<TCuadro_Visto>& Vistos() const { return Cuadros; }
    // Espera hasta haber contestado Cantidad cuadros.
    bool Esperar(std::size_t Cantidad, int Milisegundos = 3000) const;

private:
    void Revisar();

    QTimer Reloj;
    std::vector<TCuadro_Visto> Cuadros;
};
