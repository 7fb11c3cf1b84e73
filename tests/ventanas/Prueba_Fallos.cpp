// Datos que no se pueden leer: el cuadro de error del arranque, la ventana que sigue abierta y
// las órdenes que después fallan sin cambiar nada.
#include "Archivo_Abierto.h"
#include "Ayuda_Pruebas.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <grp.h>
#include <unistd.h>

namespace {

// Variable que marca el proceso hijo que repite una prueba sin privilegios: la carpeta de sus
// datos.
const char* const Sin_Privilegios = "CONSULTA_PRUEBA_SIN_PRIVILEGIOS";
constexpr uid_t Nadie = 65534;

// Entra en la carpeta de datos (siendo aún root: quizá el usuario sin privilegios no puede
// llegar a ella desde la raíz) y renuncia a los privilegios.
bool Quitar_Privilegios(const QByteArray& Carpeta) {
    return ::chdir(Carpeta.constData()) == 0 && ::setgroups(0, nullptr) == 0 &&
           ::setgid(Nadie) == 0 && ::setuid(Nadie) == 0;
}

} // namespace

class TPrueba_Fallos final : public QObject {
    Q_OBJECT

private slots:
    void Archivo_Ilegible_data() {
        QTest::addColumn<QString>("Archivo");
        QTest::newRow("Ubica.txt") << "Ubica.txt";
        QTest::newRow("Todo.dat") << "Todo.dat";
    }

    // Ubica.txt o Todo.dat sin permiso de lectura: el arranque se detiene en ese paso con el
    // cuadro de error y deja la rejilla preparada y vacía. Todo.dat queda sin abrir, así que
    // moverse o buscar da "I/O error 103." sin tocar nada, y la ventana se cierra bien.
    void Archivo_Ilegible() {
        QFETCH(QString, Archivo);
        const bool En_Hijo = qEnvironmentVariableIsSet(Sin_Privilegios);
        if (En_Hijo && !Quitar_Privilegios(qgetenv(Sin_Privilegios))) {
            QSKIP("no se pueden dejar los privilegios de root");
        }
        if (::geteuid() == 0) {
            Repetir_Sin_Privilegios();
            return;
        }
        TConsulta_Prueba Consulta =
            En_Hijo ? TConsulta_Prueba(TConsulta_Prueba::TEn_Carpeta_Actual()) : TConsulta_Prueba();
        Escribir_Fichas(Consulta.Ruta, 2000);
        Escribir_Ubica(Consulta.Ruta);
        QVERIFY(QFile::setPermissions(Consulta.Ruta_De(Archivo), {}));
        TContestador Contestador;
        QVERIFY(Consulta.Abrir());
        QVERIFY(Contestador.Esperar(1));
        const TCuadro_Visto& Error = Contestador.Vistos()[0];
        QCOMPARE(Error.Texto, QStringLiteral("File access denied."));
        QCOMPARE(Error.Icono, QMessageBox::Critical);
        QCOMPARE(Error.Formato, Qt::PlainText);
        QCOMPARE(Error.Botones, 1);
        QCOMPARE(Consulta.Modelo()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Cédula"));
        QCOMPARE(Consulta.Celda(1, 0), QString());
        QCOMPARE(Consulta.Contador(), QString());
        QVERIFY(Consulta.Forma->isVisible());
        // La caja de búsqueda no recibe el foco: lo tecleado en la ventana no va a ella.
        auto* Edit3 = Consulta.Control<QLineEdit>("Edit3");
        QTRY_COMPARE(QApplication::activeWindow(), Consulta.Forma.get());
        QVERIFY(!Edit3->hasFocus());
        QTest::keyClicks(nullptr, QStringLiteral("12"));
        QCOMPARE(Edit3->text(), QString());

        QTest::keyClicks(Edit3, QStringLiteral("500"));
        Consulta.Clic("fcButtonGroup2fcShapeBtn4");
        Consulta.Clic("fcShapeBtn5");
        QVERIFY(Contestador.Esperar(3));
        for (std::size_t Orden = 1; Orden < 3; ++Orden) {
            QCOMPARE(Contestador.Vistos()[Orden].Texto, QStringLiteral("I/O error 103."));
            QCOMPARE(Contestador.Vistos()[Orden].Icono, QMessageBox::Critical);
        }
        QCOMPARE(Consulta.Celda(1, 0), QString());
        QCOMPARE(Consulta.Contador(), QString());
        QVERIFY(Consulta.Forma->close());
        QVERIFY(!Consulta.Forma->isVisible());
    }

    // Si cerrar Todo.dat falla, el cierre se queda en el cuadro de error: la ventana sigue
    // abierta, y el programa no acaba.
    void Cierre_Fallido_Deja_La_Ventana() {
        TConsulta_Prueba Consulta;
        Escribir_Fichas(Consulta.Ruta, 2000);
        Escribir_Ubica(Consulta.Ruta);
        QVERIFY(Consulta.Arrancar());
        QSignalSpy Fin(Consulta.Forma.get(), &TForma_Principal::Terminacion_Pedida);
        TContestador Contestador;
        // Cerrado a escondidas, el programa no lo puede cerrar.
        const int Descriptor = Descriptor_De(Consulta.Ruta_De(QStringLiteral("Todo.dat")));
        QVERIFY(Descriptor >= 0);
        QVERIFY(::close(Descriptor) == 0);
        QVERIFY(!Consulta.Forma->close());
        QVERIFY(Contestador.Esperar(1));
        QCOMPARE(Contestador.Vistos()[0].Icono, QMessageBox::Critical);
        QVERIFY(Consulta.Forma->isVisible());
        QCOMPARE(Fin.count(), 0);
    }

private:
    // Root no ve los permisos: la misma prueba corre en un proceso hijo que renuncia a ellos,
    // con una carpeta de datos suya.
    static void Repetir_Sin_Privilegios() {
        const QTemporaryDir Carpeta;
        QVERIFY(Carpeta.isValid());
        QVERIFY(::chown(QFile::encodeName(Carpeta.path()).constData(), Nadie, Nadie) == 0);
        QProcess Hijo;
        QProcessEnvironment Entorno = QProcessEnvironment::systemEnvironment();
        Entorno.insert(QString::fromLatin1(Sin_Privilegios), Carpeta.path());
        Hijo.setProcessEnvironment(Entorno);
        Hijo.setProcessChannelMode(QProcess::MergedChannels);
        const QString Caso = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(':') +
                             QString::fromLatin1(QTest::currentDataTag());
        Hijo.start(QCoreApplication::applicationFilePath(), {Caso});
        QVERIFY2(Hijo.waitForFinished(60000), "el proceso hijo no terminó");
        const QByteArray Salida = Hijo.readAll();
        QVERIFY2(Hijo.exitStatus() == QProcess::NormalExit && Hijo.exitCode() == 0,
                 Salida.constData());
        if (Salida.contains("SKIP   : ")) {
            QSKIP(Salida.constData());
        }
        const QByteArray Paso = "PASS   : TPrueba_Fallos::" + Caso.toUtf8().replace(':', '(') + ')';
        QVERIFY2(Salida.contains(Paso), Salida.constData());
    }
};

PRUEBA_VENTANAS(TPrueba_Fallos)
#include "Prueba_Fallos.moc"
