#pragma once

#include "Ayuda_Pruebas.h"
#include "Boton_Forma.h"
#include "Unidad_Acerca.h"
#include "Unidad_Principal.h"

#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

// Una carpeta de datos propia (vacía: cada prueba escribe lo suyo) y la ventana principal sobre
// ella, con la ventana "Acerca de" como las crea la entrada del programa.
class TConsulta_Prueba {
public:
    // Subcarpeta, si se da, empieza por "/" y es la carpeta de datos dentro de la temporal.
    explicit TConsulta_Prueba(const QString& Subcarpeta = QString())
        : Ruta(Carpeta.path() + Subcarpeta) {
        QDir().mkpath(Ruta);
    }

    QString Ruta_De(const QString& Nombre) const { return Ruta + QLatin1Char('/') + Nombre; }

    // Crea y muestra la ventana; vuelve cuando la ventana está activa.
    bool Abrir() {
        Forma = std::make_unique<TForma_Principal>(Bytes_De(Ruta), ".");
        Acerca = std::make_unique<TForma_Acerca>(Forma.get());
        Forma->Poner_Forma_Acerca(Acerca.get());
        Forma->show();
        return QTest::qWaitForWindowActive(Forma.get());
    }

    // Abre y espera a que el arranque haya escrito el contador.
    bool Arrancar() {
        return Abrir() && QTest::qWaitFor([this] { return !Contador().isEmpty(); });
    }

    template <typename T> T* Control(const char* Nombre) const {
        T* Encontrado = Forma->findChild<T*>(QLatin1String(Nombre));
        if (Encontrado == nullptr) {
            qFatal("No existe el control %s", Nombre);
        }
        return Encontrado;
    }

    QTableView* Rejilla() const { return Control<QTableView>("AdvStringGrid1"); }
    QAbstractItemModel* Modelo() const { return Rejilla()->model(); }
    QString Contador() const { return Control<QLabel>("StaticText8")->text(); }
    // Texto de la celda en la numeración de la rejilla: la fila 1 es la primera del cuerpo.
    QString Celda(int Fila, int Columna) const {
        return Modelo()->index(Fila - 1, Columna).data().toString();
    }
    void Clic(const char* Boton) const {
        QTest::mouseClick(Control<TBoton_Forma>(Boton), Qt::LeftButton);
    }

    QTemporaryDir Carpeta;
    QString Ruta;
    std::unique_ptr<TForma_Principal> Forma;
    std::unique_ptr<TForma_Acerca> Acerca;
};
