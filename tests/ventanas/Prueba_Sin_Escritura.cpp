// Una consulta entera no escribe nada: Todo.dat y Ubica.txt quedan con los mismos bytes y las
// mismas fechas, la carpeta sin archivos nuevos, y Todo.dat se abre solo para lectura.
#include "Ayuda_Pruebas.h"

#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Lo que una escritura cambiaría de un archivo.
struct THuella {
    QByteArray Bytes;
    timespec Modificado{};
    timespec Cambiado{};
};

bool operator==(const timespec& Uno, const timespec& Otro) {
    return Uno.tv_sec == Otro.tv_sec && Uno.tv_nsec == Otro.tv_nsec;
}

THuella Huella_De(const QString& Ruta) {
    THuella Huella;
    QFile Archivo(Ruta);
    if (!Archivo.open(QIODevice::ReadOnly)) {
        qFatal("No se pudo leer %s", qPrintable(Ruta));
    }
    Huella.Bytes = Archivo.readAll();
    struct stat Datos {};
    if (::stat(QFile::encodeName(Ruta).constData(), &Datos) != 0) {
        qFatal("No se pudo ver %s", qPrintable(Ruta));
    }
    Huella.Modificado = Datos.st_mtim;
    Huella.Cambiado = Datos.st_ctim;
    return Huella;
}

QStringList Contenido_De(const QString& Carpeta) {
    return QDir(Carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot);
}

// Las banderas de apertura ("flags:" de /proc/self/fdinfo) de los descriptores de este proceso
// abiertos sobre el archivo.
QList<int> Banderas_De_Apertura(const QString& Ruta) {
    const QString Canonica = QFileInfo(Ruta).canonicalFilePath();
    const QDir Descriptores(QStringLiteral("/proc/self/fd"));
    QList<int> Banderas;
    for (const QString& Descriptor :
         Descriptores.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(Descriptores.filePath(Descriptor)) != Canonica) {
            continue;
        }
        QFile Informe(QStringLiteral("/proc/self/fdinfo/") + Descriptor);
        if (!Informe.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qFatal("No se pudo leer fdinfo de %s", qPrintable(Descriptor));
        }
        // Los archivos de /proc dicen medir 0 bytes: se leen enteros, sin mirar atEnd.
        for (const QByteArray& Linea : Informe.readAll().split('\n')) {
            if (Linea.startsWith("flags:")) {
                Banderas.append(Linea.mid(6).trimmed().toInt(nullptr, 8));
            }
        }
    }
    return Banderas;
}

} // namespace

class TPrueba_Sin_Escritura final : public QObject {
    Q_OBJECT

private slots:
    void Una_Consulta_Entera_No_Escribe() {
        TConsulta_Prueba Consulta;
        Escribir_Fichas(Consulta.Ruta, 2000);
        Escribir_Ubica(Consulta.Ruta);
        const QString Fichas = Consulta.Ruta_De(QStringLiteral("Todo.dat"));
        const QString Tabla = Consulta.Ruta_De(QStringLiteral("Ubica.txt"));
        const THuella Fichas_Antes = Huella_De(Fichas);
        const THuella Tabla_Antes = Huella_De(Tabla);
        const QStringList Carpeta_Antes = Contenido_De(Consulta.Ruta);

        TContestador Contestador;
        QVERIFY(Consulta.Arrancar());
        const QList<int> Banderas = Banderas_De_Apertura(Fichas);
        QCOMPARE(Banderas.size(), 1);
        QCOMPARE(Banderas[0] & O_ACCMODE, O_RDONLY);

        Recorrer(Consulta);
        QVERIFY(Contestador.Esperar(1));
        QCOMPARE(Contestador.Vistos().size(), std::size_t{1});
        Consulta.Clic("fcButtonGroup2fcShapeBtn7");
        QVERIFY(!Consulta.Forma->isVisible());
        QVERIFY(Banderas_De_Apertura(Fichas).isEmpty());

        const std::pair<QString, THuella> Archivos[] = {{Fichas, Fichas_Antes},
                                                        {Tabla, Tabla_Antes}};
        for (const auto& [Ruta, Antes] : Archivos) {
            const THuella Despues = Huella_De(Ruta);
            QVERIFY2(Despues.Bytes == Antes.Bytes, qPrintable(Ruta));
            QVERIFY2(Despues.Modificado == Antes.Modificado, qPrintable(Ruta));
            QVERIFY2(Despues.Cambiado == Antes.Cambiado, qPrintable(Ruta));
        }
        QCOMPARE(Contenido_De(Consulta.Ruta), Carpeta_Antes);
    }

private:
    // Cada orden de la ventana al menos una vez: los seis movimientos con dos incrementos, las
    // búsquedas (una con el cuadro de error de un número que no cabe) y "Acerca de".
    static void Recorrer(const TConsulta_Prueba& Consulta) {
        const char* const Movimientos[] = {
            "fcButtonGroup2fcShapeBtn5", "fcButtonGroup2fcShapeBtn4", "fcButtonGroup2fcShapeBtn6",
            "fcButtonGroup2fcShapeBtn3", "fcButtonGroup2fcShapeBtn2", "fcButtonGroup2fcShapeBtn1"};
        auto* Caja = Consulta.Control<QSpinBox>("SpinEdit1");
        for (const int Paso : {20, 500}) {
            Caja->setValue(Paso);
            for (const char* Boton : Movimientos) {
                Consulta.Clic(Boton);
            }
        }
        auto* Busqueda = Consulta.Control<QLineEdit>("Edit3");
        for (const char* Texto : {"12340", "12345", "0", "99999999999", "<i>1</i>"}) {
            Busqueda->setText(QString::fromLatin1(Texto));
            Consulta.Clic("fcShapeBtn5");
        }
        QTimer::singleShot(0, Consulta.Acerca.get(), [&Consulta] {
            QTest::mouseClick(Consulta.Acerca->findChild<TBoton_Forma*>("Boton_Flecha"),
                              Qt::LeftButton);
        });
        Consulta.Clic("fcShapeBtn4");
    }
};

PRUEBA_VENTANAS(TPrueba_Sin_Escritura)
#include "Prueba_Sin_Escritura.moc"
