// Nada se interpreta: las marcas de Ubica.txt, de la carpeta de datos y de la caja de búsqueda
// se ven tal cual, en la rejilla, en el cuadro de mensaje y en el de error.
#include "Ayuda_Pruebas.h"

#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// Sin "/", que en Ubica.txt cierra el campo.
const QString Estado = QStringLiteral("<b>x <u>y");
const QString Distrito = QStringLiteral("&amp; &lt;");
const QString Municipio = QStringLiteral("<img src=x>");

// Ubica.txt con esos tres nombres para los doce códigos de Escribir_Fichas.
void Escribir_Ubica_Con_Marcas(const QString& Carpeta) {
    const QByteArray Nombres =
        (QStringList{Estado, Distrito, Municipio}.join('/') + '/').toLatin1();
    QByteArray Texto;
    for (int A = 1; A <= 3; ++A) {
        for (int B = 0; B < 4; ++B) {
            Texto +=
                '0' + QByteArray::number(A) + '0' + QByteArray::number(B) + "07/" + Nombres + '\n';
        }
    }
    QFile Archivo(Carpeta + QStringLiteral("/Ubica.txt"));
    if (!Archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        Archivo.write(Texto) != Texto.size()) {
        qFatal("No se pudo escribir %s", qPrintable(Archivo.fileName()));
    }
}

// Hasta dónde llega, desde el borde izquierdo de Zona, la tinta oscura del texto pintado.
int Fin_De_Tinta(const QImage& Imagen, const QRect& Zona) {
    int Fin = 0;
    for (int Y = Zona.top(); Y <= Zona.bottom(); ++Y) {
        for (int X = Zona.left(); X <= Zona.right(); ++X) {
            if (qGray(Imagen.pixel(X, Y)) < 128) {
                Fin = std::max(Fin, X - Zona.left() + 1);
            }
        }
    }
    return Fin;
}

} // namespace

class TPrueba_Literal final : public QObject {
    Q_OBJECT

private slots:
    // Los nombres con marcas llegan tal cual al modelo y se pintan como texto: la tinta ocupa
    // el ancho del texto entero, marcas incluidas, como si fueran letras.
    void Nombres_Con_Marcas() {
        TConsulta_Prueba Consulta;
        Escribir_Fichas(Consulta.Ruta, 2000);
        Escribir_Ubica_Con_Marcas(Consulta.Ruta);
        QVERIFY(Consulta.Arrancar());
        QTableView* Rejilla = Consulta.Rejilla();
        const QImage Imagen = Rejilla->viewport()->grab().toImage();
        const QFontMetrics Medidas(Rejilla->font());
        const QString Nombres[] = {Estado, Distrito, Municipio};
        for (int Columna = 2; Columna < 5; ++Columna) {
            const QString& Nombre = Nombres[Columna - 2];
            QCOMPARE(Consulta.Celda(1, Columna), Nombre);
            QCOMPARE(Consulta.Celda(20, Columna), Nombre);
            const QRect Celda = Rejilla->visualRect(Consulta.Modelo()->index(0, Columna));
            const int Ancho_Texto = Medidas.horizontalAdvance(Nombre);
            QVERIFY2(std::abs(Fin_De_Tinta(Imagen, Celda) - 2 - Ancho_Texto) <= 3,
                     qPrintable(QStringLiteral("%1: tinta hasta %2, texto de %3")
                                    .arg(Nombre)
                                    .arg(Fin_De_Tinta(Imagen, Celda))
                                    .arg(Ancho_Texto)));
        }
    }

    // Una carpeta con blancos, eñe, comillas y marcas: la consulta arranca en ella, el cuadro
    // de error es texto plano, y el aviso de Todo.dat que falta la muestra tal cual.
    void Carpeta_Con_Marcas() {
        const QString Nombre = QStringLiteral("<b>carpeta</b> & ñ 'a' \"b\" <img src=x>");
        if (!Nombre_Admitido(Nombre)) {
            QSKIP("el sistema de archivos no admite < > ni \" en los nombres");
        }
        TConsulta_Prueba Consulta(QLatin1Char('/') + Nombre);
        Escribir_Fichas(Consulta.Ruta, 2000);
        Escribir_Ubica(Consulta.Ruta);
        TContestador Contestador;
        QVERIFY(Consulta.Arrancar());
        QCOMPARE(Consulta.Contador(), QStringLiteral("2.000 / 1"));
        QCOMPARE(Consulta.Celda(1, 2), QStringLiteral("E2"));
        QVERIFY(QFile::resize(Consulta.Ruta_De(QStringLiteral("Todo.dat")), 1000 * 8));
        Consulta.Clic("fcButtonGroup2fcShapeBtn6");
        QVERIFY(Contestador.Esperar(1));
        QCOMPARE(Contestador.Vistos()[0].Texto, QStringLiteral("Read beyond end of file."));
        QCOMPARE(Contestador.Vistos()[0].Formato, Qt::PlainText);
        QVERIFY(Consulta.Forma->close());

        QVERIFY(QFile::remove(Consulta.Ruta_De(QStringLiteral("Todo.dat"))));
        Consulta.Acerca.reset();
        Consulta.Forma = std::make_unique<TForma_Principal>(Bytes_De(Consulta.Ruta), ".");
        QSignalSpy Fin(Consulta.Forma.get(), &TForma_Principal::Terminacion_Pedida);
        Consulta.Forma->show();
        QVERIFY(Contestador.Esperar(2));
        QTRY_COMPARE(Fin.count(), 1);
        const TCuadro_Visto& Mensaje = Contestador.Vistos()[1];
        QCOMPARE(Mensaje.Texto, QStringLiteral("Error fatal en la Aplicación. El archivo \"") +
                                    Ruta_Visible(Consulta.Ruta_De(QStringLiteral("Todo.dat"))) +
                                    QStringLiteral("\" no existe"));
        QCOMPARE(Mensaje.Formato, Qt::PlainText);
    }

    void Busqueda_Con_Marcas_data() {
        QTest::addColumn<QString>("Tecleado");
        QTest::newRow("cursiva") << "<i>1</i>";
        QTest::newRow("negrita en torno a un número que está") << "<b>12340</b>";
    }

    // Un texto con marcas no es solo de cifras: la búsqueda no hace nada.
    void Busqueda_Con_Marcas() {
        QFETCH(QString, Tecleado);
        TConsulta_Prueba Consulta;
        Escribir_Fichas(Consulta.Ruta, 2000);
        Escribir_Ubica(Consulta.Ruta);
        TContestador Contestador;
        QVERIFY(Consulta.Arrancar());
        QTest::keyClicks(Consulta.Control<QLineEdit>("Edit3"), Tecleado);
        Consulta.Clic("fcShapeBtn5");
        QCOMPARE(Consulta.Celda(1, 0), QStringLiteral("10"));
        QCOMPARE(Consulta.Contador(), QStringLiteral("2.000 / 1"));
        QVERIFY(Contestador.Vistos().empty());
    }
};

PRUEBA_VENTANAS(TPrueba_Literal)
#include "Prueba_Literal.moc"
