#pragma once

#include "Boton_Forma.h"
#include "Unidad_Acerca.h"
#include "Unidad_Principal.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Las pruebas corren sin pantalla: la plataforma se fija antes de crear la aplicación, y el
// cierre de la última ventana no acaba la aplicación de prueba. Un cuadro de mensaje que la
// prueba no espera la hace fallar al momento (Vigilar_Cuadros).
#define PRUEBA_VENTANAS(Clase)                                                                     \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication Aplicacion(argc, argv);                                                       \
        Aplicacion.setQuitOnLastWindowClosed(false);                                               \
        Vigilar_Cuadros(Aplicacion);                                                               \
        Clase Prueba;                                                                              \
        return QTest::qExec(&Prueba, argc, argv);                                                  \
    }

// Mientras no viva ningún TContestador, cada cuadro de mensaje que aparezca es un fallo de la
// prueba en curso, con su título y su texto, y se cierra enseguida: nadie lo contestaría y la
// prueba se quedaría esperando hasta que la parasen desde fuera.
void Vigilar_Cuadros(QApplication& Aplicacion);

// Todo.dat con Cantidad fichas: la ficha i tiene el número 10 × i y el código
// (1 + i % 3, i % 4, 7).
void Escribir_Fichas(const QString& Carpeta, int Cantidad);
// Ubica.txt con los nombres de los doce códigos de Escribir_Fichas: "E<a>", "D<a><b>", "M<a><b>".
void Escribir_Ubica(const QString& Carpeta);
std::string Bytes_De(const QString& Ruta);
// La Ruta como la muestra el programa (en Windows, con "\").
QString Ruta_Visible(const QString& Ruta);

// Si el sistema de archivos admite una carpeta llamada Nombre (Windows no admite < > : " | ? *).
bool Nombre_Admitido(const QString& Nombre);

// Si algún punto de Imagen es de ese color, o lo es en cada canal salvo Tolerancia.
bool Hay_Color(const QImage& Imagen, QRgb Color, int Tolerancia = 0);

// Las pistas de los siete botones de la columna, de arriba abajo.
extern const char* const Pistas_Columna[7];

// Una carpeta de datos propia (vacía: cada prueba escribe lo suyo) y la ventana principal sobre
// ella, con la ventana "Acerca de" como las crea la entrada del programa.
class TConsulta_Prueba {
public:
    // Subcarpeta, si se da, empieza por "/" y es la carpeta de datos dentro de la temporal.
    explicit TConsulta_Prueba(const QString& Subcarpeta = QString());
    // La carpeta de datos es la actual, sin carpeta temporal: la de un proceso que entró en
    // ella y no podría llegar a la carpeta temporal del sistema.
    struct TEn_Carpeta_Actual {};
    explicit TConsulta_Prueba(TEn_Carpeta_Actual);

    QString Ruta_De(const QString& Nombre) const { return Ruta + QLatin1Char('/') + Nombre; }

    // Crea y muestra la ventana; vuelve cuando la ventana está activa.
    bool Abrir();
    // Abre y espera a que el arranque haya escrito el contador.
    bool Arrancar();

    template <typename T> T* Control(const char* Nombre) const {
        T* Encontrado = Forma->findChild<T*>(QLatin1String(Nombre));
        if (Encontrado == nullptr) {
            qFatal("No existe el control %s", Nombre);
        }
        return Encontrado;
    }

    QTableView* Rejilla() const;
    QAbstractItemModel* Modelo() const;
    QString Contador() const;
    // Texto de la celda en la numeración de la rejilla: la fila 1 es la primera del cuerpo.
    QString Celda(int Fila, int Columna) const;
    void Clic(const char* Boton) const;

    std::optional<QTemporaryDir> Carpeta;
    QString Ruta;
    std::unique_ptr<TForma_Principal> Forma;
    std::unique_ptr<TForma_Acerca> Acerca;
};

// Lo que mostraba un cuadro de mensaje cuando se contestó.
struct TCuadro_Visto {
    QString Titulo;
    QString Texto;
    QMessageBox::Icon Icono = QMessageBox::NoIcon;
    Qt::TextFormat Formato = Qt::AutoText;
    int Botones = 0;
    bool Centrado = false;
    // El botón Aceptar lleva icono; la letra del texto del cuadro.
    bool Icono_En_Boton = false;
    QFont Letra_Texto;
    // El cuadro entero, marco incluido, dentro del área útil de la pantalla.
    bool Cabe_En_Pantalla = false;
};

// Contesta con "Aceptar" cada cuadro de mensaje modal que aparezca mientras vive, como lo
// haría una persona, y anota lo que mostraba. Después reactiva la ventana de debajo. Es como
// una prueba dice que espera cuadros: sin él, uno que aparezca la hace fallar.
class TContestador final : public QObject {
public:
    TContestador();
    ~TContestador() override;
    TContestador(const TContestador&) = delete;
    TContestador& operator=(const TContestador&) = delete;

    static bool Alguno_Vivo() { return Vivos > 0; }

    const std::vector<TCuadro_Visto>& Vistos() const { return Cuadros; }
    // Espera hasta haber contestado Cantidad cuadros.
    bool Esperar(std::size_t Cantidad, int Milisegundos = 3000) const;

private:
    void Revisar();

    static inline int Vivos = 0;
    QTimer Reloj;
    std::vector<TCuadro_Visto> Cuadros;
};
