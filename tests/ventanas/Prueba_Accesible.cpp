// La ventana principal vista por un lector de pantalla, a través de las interfaces accesibles
// de Qt: nombres de los controles, el contador leído por su texto, las celdas de la rejilla y
// la acción "pulsar" de los botones de forma.
#include "Ayuda_Pruebas.h"
#include "Forma_Rejilla.h"
#include "Unidad_Principal.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

namespace {

// La ventana principal arrancada sobre 2000 fichas.
class TConsulta {
public:
    TConsulta() {
        Escribir_Fichas(Carpeta.path(), 2000);
        Escribir_Ubica(Carpeta.path());
        Forma = std::make_unique<TForma_Principal>(Bytes_De(Carpeta.path()), ".");
        Forma->show();
        const auto* Contador = qobject_cast<QLabel*>(Control("StaticText8"));
        Arrancada = QTest::qWaitForWindowActive(Forma.get()) &&
                    QTest::qWaitFor([Contador] { return !Contador->text().isEmpty(); });
    }

    QWidget* Control(const char* Nombre) const {
        auto* Encontrado = Forma->findChild<QWidget*>(QLatin1String(Nombre));
        if (Encontrado == nullptr) {
            qFatal("No existe el control %s", Nombre);
        }
        return Encontrado;
    }

    QAccessibleInterface* Accesible(const char* Nombre) const {
        return QAccessible::queryAccessibleInterface(Control(Nombre));
    }

    QTemporaryDir Carpeta;
    std::unique_ptr<TForma_Principal> Forma;
    bool Arrancada = false;
};

QString Nombre(QAccessibleInterface* Interfaz) {
    return Interfaz->text(QAccessible::Name);
}

// Los objetos a los que un lector llega bajando desde Raiz.
void Alcanzables(QAccessibleInterface* Raiz, QSet<QObject*>& Vistos) {
    Vistos.insert(Raiz->object());
    for (int I = 0; I < Raiz->childCount(); ++I) {
        Alcanzables(Raiz->child(I), Vistos);
    }
}

// Texto de la celda del cuerpo (fila 0 = la primera) según la interfaz de tabla.
QString Celda(QAccessibleInterface* Rejilla, int Fila, int Columna) {
    return Nombre(Rejilla->tableInterface()->cellAt(Fila, Columna));
}

// Si el clic de la acción pulsar no llega: cuánto se esperó, si el botón sigue hundido y si aún
// tiene en marcha el temporizador que lo suelta (el que hace el clic).
QString Sin_Clic(QAbstractButton& Boton, const QElapsedTimer& Reloj) {
    const auto Temporizadores = QAbstractEventDispatcher::instance()->registeredTimers(&Boton);
    return QStringLiteral("la acción pulsar no llegó a hacer clic en %1 ms (botón %2, "
                          "temporizadores suyos en marcha: %3)")
        .arg(Reloj.elapsed())
        .arg(Boton.isDown() ? QStringLiteral("hundido") : QStringLiteral("suelto"))
        .arg(Temporizadores.size());
}

} // namespace

class TPrueba_Accesible final : public QObject {
    Q_OBJECT

private slots:
    // Cada control que se maneja (botones y los que toman el foco) tiene nombre y un lector
    // llega a él desde la ventana. Las partes internas de Qt ("qt_…") no son controles.
    void Controles_Con_Nombre() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancada);
        QSet<QObject*> Vistos;
        Alcanzables(QAccessible::queryAccessibleInterface(Consulta.Forma.get()), Vistos);
        QStringList Revisados;
        for (QWidget* Control : Consulta.Forma->findChildren<QWidget*>()) {
            const QString Nombre_Objeto = Control->objectName();
            const bool Se_Maneja = qobject_cast<QAbstractButton*>(Control) != nullptr ||
                                   Control->focusPolicy() != Qt::NoFocus;
            if (Nombre_Objeto.isEmpty() || Nombre_Objeto.startsWith(QLatin1String("qt_")) ||
                !Se_Maneja) {
                continue;
            }
            QAccessibleInterface* Interfaz = QAccessible::queryAccessibleInterface(Control);
            QVERIFY2(!Nombre(Interfaz).isEmpty(), qPrintable(Nombre_Objeto));
            QVERIFY2(Vistos.contains(Control), qPrintable(Nombre_Objeto));
            Revisados << Nombre_Objeto;
        }
        Revisados.sort();
        QStringList Esperados{"AdvStringGrid1", "Edit3", "SpinEdit1", "fcShapeBtn4", "fcShapeBtn5"};
        for (int I = 1; I <= 7; ++I) {
            Esperados << QStringLiteral("fcButtonGroup2fcShapeBtn%1").arg(I);
        }
        Esperados.sort();
        QCOMPARE(Revisados, Esperados);
    }

    void Botones_Se_Llaman_Como_Su_Pista_data() {
        QTest::addColumn<QString>("Boton");
        QTest::addColumn<QString>("Pista");
        for (int I = 0; I < 7; ++I) {
            const QString Boton = QStringLiteral("fcButtonGroup2fcShapeBtn%1").arg(I + 1);
            QTest::newRow(qPrintable(Boton)) << Boton << QString::fromUtf8(Pistas_Columna[I]);
        }
    }

    // Nombre igual a la pista, papel de botón y la acción "pulsar".
    void Botones_Se_Llaman_Como_Su_Pista() {
        QFETCH(QString, Boton);
        QFETCH(QString, Pista);
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancada);
        QAccessibleInterface* Interfaz = Consulta.Accesible(qPrintable(Boton));
        QCOMPARE(Nombre(Interfaz), Pista);
        QCOMPARE(Consulta.Control(qPrintable(Boton))->toolTip(), Pista);
        QCOMPARE(Interfaz->role(), QAccessible::Button);
        QVERIFY(Interfaz->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    // Un lector lee el contador por su texto y las celdas de la rejilla; pulsa "Avanzar una
    // Página" con la acción del botón y lee la página nueva.
    void Lector_Recorre_Una_Pagina() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancada);
        QAccessibleInterface* Contador = Consulta.Accesible("StaticText8");
        QAccessibleInterface* Rejilla = Consulta.Accesible("AdvStringGrid1");
        QCOMPARE(Nombre(Contador), QStringLiteral("2.000 / 1"));
        QCOMPARE(Contador->text(QAccessible::Description), QStringLiteral("Contador"));
        QAccessibleTableInterface* Tabla = Rejilla->tableInterface();
        QVERIFY(Tabla != nullptr);
        QCOMPARE(Tabla->rowCount(), Filas_Con_Cabecera - 1);
        QCOMPARE(Tabla->columnCount(), Columnas);
        QCOMPARE(Tabla->columnDescription(2), QStringLiteral("Estado"));
        QCOMPARE(Celda(Rejilla, 0, 0), QStringLiteral("10"));
        QCOMPARE(Celda(Rejilla, 0, 1), QStringLiteral("02-01-07"));
        QCOMPARE(Celda(Rejilla, 19, 4), QStringLiteral("M30"));

        // La acción "pulsar" hace el clic unos 100 ms después; la página cambia en el clic.
        auto* Boton = qobject_cast<QAbstractButton*>(Consulta.Control("fcButtonGroup2fcShapeBtn5"));
        QSignalSpy Clics(Boton, &QAbstractButton::clicked);
        QElapsedTimer Reloj;
        Reloj.start();
        Consulta.Accesible("fcButtonGroup2fcShapeBtn5")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        const bool Hubo_Clic = Clics.wait();
        QVERIFY2(Hubo_Clic, qUtf8Printable(Sin_Clic(*Boton, Reloj)));
        QCOMPARE(Celda(Rejilla, 0, 0), QStringLiteral("210"));
        QCOMPARE(Celda(Rejilla, 19, 0), QStringLiteral("400"));
        QCOMPARE(Nombre(Contador), QStringLiteral("2.000 / 21"));
    }
};

PRUEBA_VENTANAS(TPrueba_Accesible)
#include "Prueba_Accesible.moc"
