// Copiar filas de la rejilla: Ctrl+C y el menú contextual "Copiar" dejan en el portapapeles
// las filas seleccionadas, una línea por fila, las celdas como se ven separadas por tabuladores
// y el número en cifras, que pegado en la caja de búsqueda se encuentra.
#include "Ayuda_Pruebas.h"
#include "Boton_Forma.h"
#include "Nombres_Con_Controles.h"
#include "Unidad_Principal.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

namespace {

const QString Sin_Tocar = QStringLiteral("sin tocar");

// La línea copiada de la ficha I de Escribir_Fichas: su número en cifras, sin separador.
QString Linea(int I) {
    const int A = 1 + I % 3;
    const int B = I % 4;
    return QStringLiteral("%1\t0%2-0%3-07\tE%2\tD%2%3\tM%2%3\n").arg(10 * I).arg(A).arg(B);
}

// Una carpeta con Fichas fichas y su Ubica.txt (el de Escribir_Ubica, o Ubica si se da), y la
// ventana principal arrancada sobre ella.
class TConsulta {
public:
    explicit TConsulta(int Fichas = 60, const std::string& Ubica = {}) {
        Escribir_Fichas(Carpeta.path(), Fichas);
        if (Ubica.empty()) {
            Escribir_Ubica(Carpeta.path());
        } else {
            QFile Archivo(Carpeta.filePath(QStringLiteral("Ubica.txt")));
            Archivo.open(QIODevice::WriteOnly);
            Archivo.write(Ubica.data(), static_cast<qint64>(Ubica.size()));
        }
        Forma = std::make_unique<TForma_Principal>(Bytes_De(Carpeta.path()), ".");
        Forma->show();
        const auto* Contador = Control<QLabel>("StaticText8");
        Arrancada = QTest::qWaitForWindowActive(Forma.get()) &&
                    QTest::qWaitFor([Contador] { return !Contador->text().isEmpty(); });
    }

    template <typename T = QWidget> T* Control(const char* Nombre) const {
        T* Encontrado = Forma->findChild<T*>(QLatin1String(Nombre));
        if (Encontrado == nullptr) {
            qFatal("No existe el control %s", Nombre);
        }
        return Encontrado;
    }

    QTableView* Rejilla() const { return Control<QTableView>("AdvStringGrid1"); }
    QAction* Copiar() const { return Control<QAction>("Copiar1"); }

    // Centro de la fila del cuerpo (0 = la primera) en la vista de la rejilla.
    QPoint Punto_Fila(int Fila, int X = 100) const {
        return {X, Rejilla()->rowViewportPosition(Fila) + Rejilla()->rowHeight(Fila) / 2};
    }

    void Arrastrar(int Desde, int Hasta) const {
        QWidget* Vista = Rejilla()->viewport();
        QTest::mousePress(Vista, Qt::LeftButton, {}, Punto_Fila(Desde));
        QTest::mouseMove(Vista, Punto_Fila(Hasta, 300));
        QTest::mouseRelease(Vista, Qt::LeftButton, {}, Punto_Fila(Hasta, 300));
    }

    void Buscar(const QString& Numero) const {
        QTest::keyClicks(Control<QLineEdit>("Edit3"), Numero);
        QTest::mouseClick(Control<TBoton_Forma>("fcShapeBtn5"), Qt::LeftButton);
    }

    QTemporaryDir Carpeta;
    std::unique_ptr<TForma_Principal> Forma;
    bool Arrancada = false;
};

// Abre el menú contextual de la rejilla con el botón derecho en Punto, como lo hace el ratón
// (pulsar, soltar, pedir el menú), y elige en él "Copiar". Devuelve los textos del menú.
QStringList Copiar_Con_El_Menu(QTableView* Rejilla, const QPoint& Punto) {
    QWidget* Vista = Rejilla->viewport();
    QStringList Textos;
    QTimer::singleShot(0, [&Textos] {
        auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (Menu == nullptr) {
            return;
        }
        for (const QAction* Accion : Menu->actions()) {
            Textos << Accion->text();
        }
        QTest::mouseClick(Menu, Qt::LeftButton, {},
                          Menu->actionGeometry(Menu->actions().first()).center());
    });
    QTest::mousePress(Vista, Qt::RightButton, {}, Punto);
    QTest::mouseRelease(Vista, Qt::RightButton, {}, Punto);
    QContextMenuEvent Pedido(QContextMenuEvent::Mouse, Punto, Vista->mapToGlobal(Punto));
    QApplication::sendEvent(Vista, &Pedido);
    // Sin gestor de ventanas nadie reactiva la ventana al cerrarse el menú: se hace como él.
    Rejilla->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(Rejilla->window())) {
        Textos << QStringLiteral("la ventana no volvió a activarse");
    }
    return Textos;
}

QString Portapapeles() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

class TPrueba_Copia final : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QGuiApplication::clipboard()->setText(Sin_Tocar);
        QCOMPARE(Portapapeles(), Sin_Tocar);
    }

    // Filas elegidas por el modelo de selección; se copian con Ctrl+C y con el menú.
    void Texto_De_Las_Filas_data() {
        QTest::addColumn<int>("Fichas");
        QTest::addColumn<QString>("Buscado");
        QTest::addColumn<QList<int>>("Primeras");
        QTest::addColumn<QList<int>>("Ultimas");
        QTest::addColumn<QString>("Esperado");
        QTest::newRow("una fila") << 60 << "" << QList<int>{0} << QList<int>{0}
                                  << QStringLiteral("10\t02-01-07\tE2\tD21\tM21\n");
        QTest::newRow("un tramo") << 60 << "" << QList<int>{2} << QList<int>{4}
                                  << Linea(3) + Linea(4) + Linea(5);
        QTest::newRow("tramos en desorden salen de arriba abajo")
            << 60 << "" << QList<int>{6, 1} << QList<int>{6, 2} << Linea(2) + Linea(3) + Linea(7);
        QTest::newRow("la fila 21, vacía, no se copia")
            << 60 << "" << QList<int>{19} << QList<int>{20} << Linea(20);
        QTest::newRow("solo la fila 21 no toca nada")
            << 60 << "" << QList<int>{20} << QList<int>{20} << Sin_Tocar;
        QTest::newRow("las filas tras el final no se copian")
            << 12 << "" << QList<int>{11} << QList<int>{13} << Linea(11);
        QTest::newRow("el número cero, que se ve vacío, va como 0")
            << 12 << "" << QList<int>{0} << QList<int>{0}
            << QStringLiteral("0\t01-00-07\tE1\tD10\tM10\n");
        QTest::newRow("números sin separador de miles")
            << 300 << "1230" << QList<int>{0} << QList<int>{1} << Linea(123) + Linea(124);
        QTest::newRow("sin selección no toca nada")
            << 60 << "" << QList<int>{} << QList<int>{} << Sin_Tocar;
    }

    void Texto_De_Las_Filas() {
        QFETCH(int, Fichas);
        QFETCH(QString, Buscado);
        QFETCH(QList<int>, Primeras);
        QFETCH(QList<int>, Ultimas);
        QFETCH(QString, Esperado);
        TConsulta Consulta(Fichas);
        QVERIFY(Consulta.Arrancada);
        if (!Buscado.isEmpty()) {
            Consulta.Buscar(Buscado);
        }
        QTableView* Rejilla = Consulta.Rejilla();
        QAbstractItemModel* Modelo = Rejilla->model();
        for (qsizetype I = 0; I < Primeras.size(); ++I) {
            Rejilla->selectionModel()->select(
                QItemSelection(Modelo->index(Primeras[I], 0), Modelo->index(Ultimas[I], 0)),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        Rejilla->setFocus();
        QTest::keyClick(Rejilla, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Portapapeles(), Esperado);

        QGuiApplication::clipboard()->setText(Sin_Tocar);
        Consulta.Copiar()->trigger();
        QCOMPARE(Portapapeles(), Esperado);
    }

    // Los controles de los nombres no llegan al portapapeles: cada fila copiada es una línea de
    // cinco columnas.
    void Nombres_Con_Controles_Se_Copian_Visibles() {
        TConsulta Consulta(12, Linea_Con_Controles("010007") + Linea_Con_Controles("020107"));
        QVERIFY(Consulta.Arrancada);
        QTableView* Rejilla = Consulta.Rejilla();
        Rejilla->selectionModel()->select(
            QItemSelection(Rejilla->model()->index(0, 0), Rejilla->model()->index(1, 0)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        Consulta.Copiar()->trigger();
        const std::string Nombres(Nombres_Visibles);
        QCOMPARE(Portapapeles().toUtf8(),
                 QByteArray::fromStdString("0\t01-00-07\t" + Nombres + "\n10\t02-01-07\t" +
                                           Nombres + "\n"));
    }

    // Un número copiado de la rejilla (con el separador de miles que muestra) y pegado en la
    // caja de búsqueda se encuentra; de varias filas pegadas, la caja toma el primer número.
    void Copiado_Y_Pegado_Se_Encuentra() {
        TConsulta Consulta(2000);
        QVERIFY(Consulta.Arrancada);
        Consulta.Buscar(QStringLiteral("12340"));
        QTableView* Rejilla = Consulta.Rejilla();
        const QString Visto = Rejilla->model()->index(5, 0).data().toString();
        QCOMPARE(Visto, QStringLiteral("12.390"));
        Consulta.Arrastrar(5, 6);
        QTest::keyClick(Rejilla, Qt::Key_C, Qt::ControlModifier);

        auto* Caja = Consulta.Control<QLineEdit>("Edit3");
        QTest::mouseClick(Caja, Qt::LeftButton);
        Caja->selectAll();
        QTest::keyClick(Caja, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Caja->text(), QStringLiteral("12390"));
        QTest::mouseClick(Consulta.Control<TBoton_Forma>("fcButtonGroup2fcShapeBtn1"),
                          Qt::LeftButton);
        QCOMPARE(Rejilla->model()->index(0, 0).data().toString(), QStringLiteral("10"));
        QTest::mouseClick(Consulta.Control<TBoton_Forma>("fcShapeBtn5"), Qt::LeftButton);
        QCOMPARE(Rejilla->model()->index(0, 0).data().toString(), Visto);
    }

    // Un tramo arrastrado con el ratón: el clic da el foco a la rejilla y Ctrl+C lo copia.
    void Arrastrar_Y_Ctrl_C() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancada);
        Consulta.Arrastrar(3, 1);
        QCOMPARE(QApplication::focusWidget(), Consulta.Rejilla());
        QTest::keyClick(Consulta.Rejilla(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Portapapeles(), Linea(2) + Linea(3) + Linea(4));
    }

    // El botón derecho sobre el tramo lo conserva; fuera de él elige esa fila, como el
    // izquierdo. El menú no deja el ratón atrapado: los botones siguen tomando color.
    void Menu_Contextual() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancada);
        QTableView* Rejilla = Consulta.Rejilla();
        Consulta.Arrastrar(1, 4);
        QCOMPARE(Copiar_Con_El_Menu(Rejilla, Consulta.Punto_Fila(2)), QStringList{"Copiar"});
        QCOMPARE(Portapapeles(), Linea(2) + Linea(3) + Linea(4) + Linea(5));
        QCOMPARE(Rejilla->selectionModel()->selectedRows().size(), 4);

        QCOMPARE(Copiar_Con_El_Menu(Rejilla, Consulta.Punto_Fila(8)), QStringList{"Copiar"});
        QCOMPARE(Portapapeles(), Linea(9));
        QVERIFY(QApplication::activePopupWidget() == nullptr);

        auto* Boton = Consulta.Control<TBoton_Forma>("fcButtonGroup2fcShapeBtn5");
        QTest::mouseMove(Boton, Boton->rect().center());
        QTRY_COMPARE(Boton->grab().toImage().pixel(3, 3), qRgb(56, 176, 222));
    }

    // Ctrl+C copia filas solo con el foco en la rejilla: en la caja de búsqueda copia su
    // texto, y con el foco en la propia ventana no copia nada. Tras usar el menú de la
    // rejilla, un clic en un botón de forma sigue sin quitar el foco a la caja.
    void Ctrl_C_Fuera_De_La_Rejilla() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancada);
        Consulta.Arrastrar(0, 0);
        Copiar_Con_El_Menu(Consulta.Rejilla(), Consulta.Punto_Fila(0));
        QCOMPARE(Portapapeles(), Linea(1));

        auto* Caja = Consulta.Control<QLineEdit>("Edit3");
        QTest::mouseClick(Caja, Qt::LeftButton);
        QTest::keyClicks(Caja, QStringLiteral("4321"));
        Caja->selectAll();
        QTest::mouseClick(Consulta.Control<TBoton_Forma>("fcButtonGroup2fcShapeBtn4"),
                          Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Caja);
        QTest::keyClick(Caja, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Portapapeles(), QStringLiteral("4321"));

        QGuiApplication::clipboard()->setText(Sin_Tocar);
        Consulta.Forma->setFocus();
        QTest::keyClick(Consulta.Forma.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Portapapeles(), Sin_Tocar);
    }
};

PRUEBA_VENTANAS(TPrueba_Copia)
#include "Prueba_Copia.moc"
