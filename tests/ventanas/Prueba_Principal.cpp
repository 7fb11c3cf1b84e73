// La ventana principal usada como la usa una persona: disposición, arranque, clics, pistas,
// colores al pasar el ratón, foco, cuadros de mensaje y de error, cierre.
#include "Aplicacion.h"
#include "Archivo_Abierto.h"
#include "Ayuda_Pruebas.h"
#include "Boton_Forma.h"
#include "Forma_Rejilla.h"
#include "Letras_Sistema.h"
#include "Marco_Exterior.h"
#include "Unidad_Acerca.h"
#include "Unidad_Principal.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <memory>

namespace {

// The literal results below rest on this count: the counter reads "2.000 / n", and the last page
// starts at 2000 - 20 = 1980, shown as cédula 19.800. Changing it means reworking those
// expectations.
constexpr int Fichas_Prueba = 2000;

const char* const Botones_Columna[] = {"fcButtonGroup2fcShapeBtn1", "fcButtonGroup2fcShapeBtn2",
                                       "fcButtonGroup2fcShapeBtn3", "fcButtonGroup2fcShapeBtn4",
                                       "fcButtonGroup2fcShapeBtn5", "fcButtonGroup2fcShapeBtn6",
                                       "fcButtonGroup2fcShapeBtn7"};

// Una carpeta de datos con Fichas_Prueba fichas (y Ubica.txt si Con_Ubica) y la ventana
// principal sobre ella.
class TConsulta : public TConsulta_Prueba {
public:
    // Both files are written here, before any window exists, so a test can still truncate, delete
    // or rename things between construction and Abrir or Arrancar. With Con_Ubica false, Ubica.txt
    // is simply not created.
    explicit TConsulta(bool Con_Ubica = true, const QString& Subcarpeta = QString())
        : TConsulta_Prueba(Subcarpeta) {
        Escribir_Fichas(Ruta, Fichas_Prueba);
        if (Con_Ubica) {
            Escribir_Ubica(Ruta);
        }
    }

    QString Ruta_Fichas() const { return Ruta_De(QStringLiteral("Todo.dat")); }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. The tests share no window or folder: those that need them build a local TConsulta.
// Because Q_OBJECT sits in a .cpp, the .moc include at the end is needed for the class to link.
class TPrueba_Principal final : public QObject {
    Q_OBJECT

private slots:
    // One row per control, named after its object name. The rectangles are relative to the parent
    // in the second column, so a control moved to another parent needs both columns changed.
    void Disposicion_Y_Textos_data() {
        QTest::addColumn<QString>("Nombre");
        QTest::addColumn<QString>("Padre");
        QTest::addColumn<QRect>("Lugar");
        QTest::addColumn<QString>("Accesible");
        // The texts go through fromUtf8 because the accessible names carry accents. The row is
        // also named after the control, so a failure says which one is out of place.
        auto Fila = [](const char* Nombre, const char* Padre, QRect Lugar, const char* Accesible) {
            QTest::newRow(Nombre) << QString::fromUtf8(Nombre) << QString::fromUtf8(Padre) << Lugar
                                  << QString::fromUtf8(Accesible);
        };
        // La plataforma sin pantalla enmarca con 2 píxeles por lado: el cliente es de 656 × 488.
        Fila("PageControl1", "Forma_Principal", {0, 0, 656, 488}, "Página");
        // The page fills its container completely, with no tab strip or border: both rectangles
        // are the whole 656 × 488 client.
        Fila("TabSheet3", "PageControl1", {0, 0, 656, 488}, "Consulta");
        Fila("fcPanel2", "TabSheet3", {0, 0, 656, 41}, "Barra de búsqueda");
        Fila("Edit3", "fcPanel2", {8, 8, 81, 21}, "Buscar cédula");
        Fila("fcShapeBtn5", "fcPanel2", {96, 8, 57, 25}, "Buscar");
        Fila("StaticText8", "fcPanel2", {160, 8, 161, 21}, ""); // se lee por su texto
        Fila("SpinEdit1", "fcPanel2", {482, 8, 70, 22}, "Incrementos paginación");
        Fila("fcShapeBtn4", "fcPanel2", {568, 8, 65, 25}, "Acerca...");
        // The body takes what the 41-pixel bar leaves: 488 - 41 = 447. Inside it there is a
        // 2-pixel border, so the button column starts at 656 - 2 - 40 = 614 and the grid frame is
        // 614 - 2 = 612 wide.
        Fila("fcPanel3", "TabSheet3", {0, 41, 656, 447}, "Cuerpo");
        Fila("fcButtonGroup2", "fcPanel3", {614, 2, 40, 443}, "Movimientos");
        Fila("fcPanel4", "fcPanel3", {2, 2, 612, 443}, "Marco de la rejilla");
        Fila("AdvStringGrid1", "fcPanel4", {4, 4, 604, 435}, "Cédulas");
        // The seven buttons are stacked with one pixel between them. The first five are 57 high
        // (0, 58, 116, 174, 232) and the last two 56 (290, 347), so the stack ends at 403 of the
        // column's 443.
        Fila("fcButtonGroup2fcShapeBtn1", "fcButtonGroup2", {0, 0, 40, 57},
             "Ir a la primera cédula de la Base de Datos");
        Fila("fcButtonGroup2fcShapeBtn2", "fcButtonGroup2", {0, 58, 40, 57},
             "Retroceder una Página");
        Fila("fcButtonGroup2fcShapeBtn3", "fcButtonGroup2", {0, 116, 40, 57},
             "Retroceder una Cédula");
        Fila("fcButtonGroup2fcShapeBtn4", "fcButtonGroup2", {0, 174, 40, 57}, "Avanzar una Cédula");
        Fila("fcButtonGroup2fcShapeBtn5", "fcButtonGroup2", {0, 232, 40, 57}, "Avanzar una Página");
        Fila("fcButtonGroup2fcShapeBtn6", "fcButtonGroup2", {0, 290, 40, 56},
             "Ir a la última cédula de la Base de Datos");
        Fila("fcButtonGroup2fcShapeBtn7", "fcButtonGroup2", {0, 347, 40, 56},
             "Cerrar esta Aplicación");
    }

    void Disposicion_Y_Textos() {
        QFETCH(QString, Nombre);
        QFETCH(QString, Padre);
        QFETCH(QRect, Lugar);
        QFETCH(QString, Accesible);
        TConsulta Consulta;
        QVERIFY(Consulta.Abrir());
        // The parent is checked before the geometry because geometry() is measured from the
        // parent: the same numbers under another parent would be another place on screen.
        auto* Control = Consulta.Control<QWidget>(Nombre.toUtf8().constData());
        QCOMPARE(Control->parentWidget()->objectName(), Padre);
        QCOMPARE(Control->geometry(), Lugar);
        QCOMPARE(Control->accessibleName(), Accesible);
    }

    void Ventana_Y_Textos_Iniciales() {
        TConsulta Consulta;
        QVERIFY(Consulta.Abrir());
        TForma_Principal& Forma = *Consulta.Forma;
        QCOMPARE(Forma.windowTitle(),
                 QStringLiteral("Vuvudor del referendo consultivo Zozaroz 2003"));
        // El exterior, con el marco que da la plataforma, es el de la ventana, y está centrado.
        QCOMPARE(Forma.frameGeometry().size(), QSize(660, 492));
        // The client is the exterior less 2 pixels on each side: 660 - 4 = 656 and 492 - 4 = 488.
        QCOMPARE(Forma.size(), QSize(656, 488));
        QCOMPARE(Forma.frameGeometry().center(), Forma.screen()->availableGeometry().center());
        QCOMPARE(Consulta.Control<TBoton_Forma>("fcShapeBtn5")->text(), QStringLiteral("Buscar"));
        QCOMPARE(Consulta.Control<TBoton_Forma>("fcShapeBtn4")->text(),
                 QStringLiteral("Acerca..."));
        auto* Rotulo = Consulta.Control<QLabel>("Label9");
        QCOMPARE(Rotulo->text(), QStringLiteral("Incrementos paginación:"));
        QCOMPARE(Rotulo->pos(), QPoint(352, 10));
        QCOMPARE(Consulta.Control<QSpinBox>("SpinEdit1")->text(), QStringLiteral("20"));
        QCOMPARE(Consulta.Control<QLineEdit>("Edit3")->text(), QString());
        // The column buttons show no text, so their accessible names and hints are what tells them
        // apart.
        for (const char* Nombre : Botones_Columna) {
            QCOMPARE(Consulta.Control<TBoton_Forma>(Nombre)->text(), QString());
        }
        // Plain text is required of every label in the window, so a label added later with Qt's
        // default automatic format fails here.
        for (const QLabel* Texto : Forma.findChildren<QLabel*>()) {
            QCOMPARE(Texto->textFormat(), Qt::PlainText);
        }

        // Las letras de la plataforma a 8 puntos (el contador a 10, en negrita), y el sistema
        // las tiene de verdad: no las sustituye por otras.
        const QFont Letra = Consulta.Control<QLineEdit>("Edit3")->font();
        QCOMPARE(Letra, Fuente_Ventanas(8));
        // QFont holds what was asked for and QFontInfo what the system really gives. The families
        // only agree when the font is installed, so a silent substitution fails here.
        QCOMPARE(QFontInfo(Letra).family(), Letra.family());
        const QFont Letra_Rejilla = Consulta.Rejilla()->font();
        QCOMPARE(Letra_Rejilla, Fuente_Rejilla(8));
        QCOMPARE(QFontInfo(Letra_Rejilla).family(), Letra_Rejilla.family());
        // 8 points at 96 dots per inch are 8 × 96 / 72 = 10.67 pixels, which round to 11.
        QCOMPARE(QFontInfo(Letra_Rejilla).pixelSize(), 11);
        const QFont Contador = Consulta.Control<QLabel>("StaticText8")->font();
        QCOMPARE(Contador, Fuente_Ventanas(10, true));
        QVERIFY(QFontInfo(Contador).bold());
        // The lower limit is the right edge of the "Acerca..." button, 568 + 65 = 633, so
        // shrinking the window cannot cut it off. The upper one keeps the minimum below the 656
        // the window opens with.
        QVERIFY(Forma.minimumWidth() >= 633 && Forma.minimumWidth() < 652);
    }

    // El arranque corre en la primera activación: al estar activa la ventana, el contador ya
    // está escrito, sin esperar al plazo que lo suple cuando la activación no llega.
    void Arranque_En_La_Primera_Activacion() {
        TConsulta Consulta;
        // Only Abrir is called, and the counter is then compared once, without retrying. A
        // QTRY_COMPARE would give the fallback deadline time to write the counter and would hide a
        // startup that missed the activation.
        QVERIFY(Consulta.Abrir());
        QCOMPARE(Consulta.Contador(), QStringLiteral("2.000 / 1"));
    }

    // El marco que da el sistema de ventanas fija el cliente para que el exterior sea exacto y
    // centra la ventana con él. El mismo marco otra vez no la cambia ni la mueve (quien la movió
    // la encuentra donde la dejó); uno nuevo, sí, también uno nulo; uno sin sentido, no.
    void Marco_Del_Sistema_De_Ventanas() {
        // A bare widget is enough, as TMarco_Exterior is given the window and the margins
        // directly. It is shown and exposed first so that its screen and geometry are settled
        // before they are compared.
        QWidget Ventana;
        Ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Ventana));
        TMarco_Exterior Marco(QSize(660, 492));
        // Works out the expected client on its own: the 660 × 492 exterior is centred, then the
        // margins are taken off. With margins 1, 20, 1, 5 the client starts 1 to the right and 20
        // below the exterior's corner and measures 658 × 467.
        const auto Centrada = [&Ventana](QMargins Con) {
            QRect Exterior(QPoint(), QSize(660, 492));
            Exterior.moveCenter(Ventana.screen()->availableGeometry().center());
            return QRect(Exterior.topLeft() + QPoint(Con.left(), Con.top()),
                         Exterior.size().shrunkBy(Con));
        };
        const QMargins Gestor(1, 20, 1, 5);
        QVERIFY(Marco.Ajustar(Ventana, Gestor));
        QCOMPARE(Ventana.geometry(), Centrada(Gestor));

        Ventana.move(10, 10);
        // The geometry is read back after the move instead of being assumed, since move() places
        // the frame and geometry() describes the client.
        const QRect Movida = Ventana.geometry();
        QVERIFY(!Marco.Ajustar(Ventana, Gestor));
        QCOMPARE(Ventana.geometry(), Movida);

        // Each new frame centres the window again, undoing the move above: 5, 42, 5, 5 gives a 650
        // × 445 client, and the null one the full 660 × 492.
        for (const QMargins Nuevo : {QMargins(5, 42, 5, 5), QMargins()}) {
            QVERIFY(Marco.Ajustar(Ventana, Nuevo));
            QCOMPARE(Ventana.geometry(), Centrada(Nuevo));
        }
        const QRect Antes = Ventana.geometry();
        // A 200-pixel title bar is refused: Ajustar returns false and the geometry stays as the
        // null frame left it.
        QVERIFY(!Marco.Ajustar(Ventana, QMargins(0, 200, 0, 0)));
        QCOMPARE(Ventana.geometry(), Antes);
    }

    // La rejilla crece con la ventana; la barra superior no se mueve.
    void Redimensionar_Mueve_Solo_El_Cuerpo() {
        TConsulta Consulta;
        QVERIFY(Consulta.Abrir());
        // The window grows by 244 × 112 from 656 × 488, and the grid by the same amount: 604 + 244
        // = 848 and 435 + 112 = 547. The button column keeps its width of 40, moves right to 614 +
        // 244 = 858 and stretches to 443 + 112 = 555.
        Consulta.Forma->resize(900, 600);
        // This comparison retries because the new layout may arrive with later events. Once the
        // grid has its size, the remaining controls can be compared directly.
        QTRY_COMPARE(Consulta.Rejilla()->geometry(), QRect(4, 4, 848, 547));
        QCOMPARE(Consulta.Control<QWidget>("fcButtonGroup2")->geometry(), QRect(858, 2, 40, 555));
        QCOMPARE(Consulta.Control<QWidget>("fcShapeBtn4")->geometry(), QRect(568, 8, 65, 25));
        QCOMPARE(Consulta.Control<QWidget>("Edit3")->geometry(), QRect(8, 8, 81, 21));
    }

    void Rejilla_Tras_El_Arranque() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancar());
        QTableView* Rejilla = Consulta.Rejilla();
        QAbstractItemModel* Modelo = Consulta.Modelo();
        // Lo que la tabla de columnas pide; sus valores los comprueban las pruebas de la
        // navegación.
        QCOMPARE(Modelo->columnCount(), Columnas);
        // The grid's row count includes the header and the model's does not. Celda follows the
        // first convention, so Celda(1, 0) is index(0, 0) of the model.
        QCOMPARE(Modelo->rowCount(), Filas_Con_Cabecera - 1);
        for (int Columna = 0; Columna < Columnas; ++Columna) {
            const TColumna& Forma = Columnas_Rejilla[Columna];
            QCOMPARE(Modelo->headerData(Columna, Qt::Horizontal).toString(),
                     QString::fromUtf8(Forma.Cabecera));
            QVERIFY(Modelo->headerData(Columna, Qt::Horizontal, Qt::TextAlignmentRole).toInt() &
                    Qt::AlignHCenter);
            // The extra pixel is the line that closes the column on its right. The pixel checks
            // below rely on it.
            QCOMPARE(Rejilla->columnWidth(Columna), Forma.Ancho + 1);
        }
        QCOMPARE(Rejilla->rowHeight(0), 18);
        QCOMPARE(Rejilla->horizontalHeader()->height(), 18);

        // La primera fila es la ficha 1: número azul en negrita a la derecha, código centrado.
        QCOMPARE(Consulta.Celda(1, 0), QStringLiteral("10"));
        QCOMPARE(Consulta.Celda(1, 1), QStringLiteral("02-01-07"));
        QCOMPARE(Consulta.Celda(1, 2), QStringLiteral("E2"));
        QCOMPARE(Consulta.Celda(1, 4), QStringLiteral("M21"));
        // Record n carries cédula n × 10, so row 20 of the first page shows 200.
        QCOMPARE(Consulta.Celda(20, 0), QStringLiteral("200"));
        const QModelIndex Numero = Modelo->index(0, 0);
        QCOMPARE(Numero.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignTop));
        QCOMPARE(Numero.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
        QVERIFY(Numero.data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(Modelo->index(0, 1).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignHCenter | Qt::AlignTop));
        // The last grid row stays blank after startup even though the file has records left: the
        // page ends before it.
        for (int Columna = 0; Columna < Columnas; ++Columna) {
            QCOMPARE(Consulta.Celda(Filas_Con_Cabecera - 1, Columna), QString());
        }
        QCOMPARE(Consulta.Contador(), QStringLiteral("2.000 / 1"));
        QCOMPARE(QApplication::focusWidget(), Consulta.Control<QWidget>("Edit3"));

        // Líneas plateadas entre columnas y entre filas; la cédula se pinta en azul.
        const QImage Imagen = Rejilla->viewport()->grab().toImage();
        // Column 0 covers x from 0 to 75 and row 0 covers y from 0 to 17, line included, so these
        // two points fall on the column line and on the row line.
        QCOMPARE(Imagen.pixel(75, 40), qRgb(192, 192, 192));
        QCOMPARE(Imagen.pixel(300, 17), qRgb(192, 192, 192));
        // Con el suavizado de las letras, el azul puro puede no llegar a ningún punto.
        QVERIFY(Hay_Color(Imagen.copy(0, 0, 75, 17), qRgb(0, 0, 255), 32));
        // The second column is sampled from 76, just past the line, to show that the blue belongs
        // to the cédula alone and not to the whole row.
        QVERIFY(!Hay_Color(Imagen.copy(76, 0, 75, 17), qRgb(0, 0, 255), 32));
        // El contador pinta amarillo sobre granate.
        const QImage Contador = Consulta.Control<QLabel>("StaticText8")->grab().toImage();
        // A point close to the corner is background, clear of the digits.
        QCOMPARE(Contador.pixel(3, 3), qRgb(128, 0, 0));
        QVERIFY(Hay_Color(Contador, qRgb(255, 255, 0)));
    }

    // Selección de filas enteras, un intervalo arrastrando; nada se edita.
    void Rejilla_Selecciona_Filas_Sin_Editar() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancar());
        QTableView* Rejilla = Consulta.Rejilla();
        QWidget* Vista = Rejilla->viewport();
        const int Centro_Fila = 9;
        // Rows are 18 high, so the drag goes from y = 18 + 9 = 27 to y = 72 + 9 = 81: from model
        // row 1 to row 4, both included, which makes four selected rows.
        QTest::mousePress(Vista, Qt::LeftButton, {}, QPoint(100, 1 * 18 + Centro_Fila));
        QTest::mouseMove(Vista, QPoint(300, 4 * 18 + Centro_Fila));
        QTest::mouseRelease(Vista, Qt::LeftButton, {}, QPoint(300, 4 * 18 + Centro_Fila));
        const QModelIndexList Filas = Rejilla->selectionModel()->selectedRows();
        QCOMPARE(Filas.size(), 4);
        const QImage Imagen = Vista->grab().toImage();
        const QRgb Resaltado = Rejilla->palette().color(QPalette::Highlight).rgb();
        // The samples are taken at x = 560, well to the right of where the mouse passed (100 to
        // 300), so they prove that whole rows are highlighted. Rows 0 and 5 are the neighbours
        // just outside the interval.
        QVERIFY(Imagen.pixel(560, 0 * 18 + 5) != Resaltado);
        QCOMPARE(Imagen.pixel(560, 1 * 18 + 5), Resaltado);
        QCOMPARE(Imagen.pixel(560, 4 * 18 + 5), Resaltado);
        QVERIFY(Imagen.pixel(560, 5 * 18 + 5) != Resaltado);
        // F2 and typing are the usual ways into an edit. An open editor would appear as a
        // QLineEdit inside the viewport, so finding none, with the cell unchanged, shows that
        // neither worked.
        QTest::keyClick(Vista, Qt::Key_F2);
        QTest::keyClicks(Vista, QStringLiteral("99"));
        QVERIFY(Vista->findChildren<QLineEdit*>().isEmpty());
        QCOMPARE(Consulta.Celda(1, 0), QStringLiteral("10"));
    }

    void Pistas_Solo_En_La_Columna_data() {
        QTest::addColumn<QString>("Boton");
        QTest::addColumn<QString>("Pista");
        // The two buttons of the top bar expect an empty hint, which the test reads as no hint on
        // screen.
        QTest::newRow("Buscar") << "fcShapeBtn5"
                                << "";
        QTest::newRow("Acerca") << "fcShapeBtn4"
                                << "";
        for (int I = 0; I < 7; ++I) {
            QTest::newRow(Botones_Columna[I])
                << Botones_Columna[I] << QString::fromUtf8(Pistas_Columna[I]);
        }
    }

    void Pistas_Solo_En_La_Columna() {
        QFETCH(QString, Boton);
        QFETCH(QString, Pista);
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancar());
        QWidget* Control = Consulta.Control<QWidget>(Boton.toUtf8().constData());
        // QToolTip is shared by the whole application, so any earlier hint is hidden first;
        // otherwise its text could be taken for this button's.
        QToolTip::hideText();
        const QPoint Centro = Control->rect().center();
        // The help event is built and sent by hand, so the test does not depend on the mouse
        // resting over the button for the system's delay.
        QHelpEvent Ayuda(QEvent::ToolTip, Centro, Control->mapToGlobal(Centro));
        QApplication::sendEvent(Control, &Ayuda);
        // No visible hint counts as an empty string, so buttons with and without a hint go through
        // the same comparison.
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), Pista);
        QToolTip::hideText();
    }

    // El color se lee de los píxeles del propio botón: azul claro encima, cara al salir.
    void Colores_Al_Pasar_El_Raton_data() {
        QTest::addColumn<QString>("Boton");
        QTest::newRow("Buscar") << "fcShapeBtn5";
        QTest::newRow("Acerca") << "fcShapeBtn4";
        for (const char* Nombre : Botones_Columna) {
            QTest::newRow(Nombre) << Nombre;
        }
    }

    void Colores_Al_Pasar_El_Raton() {
        QFETCH(QString, Boton);
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancar());
        auto* Control = Consulta.Control<TBoton_Forma>(Boton.toUtf8().constData());
        const QRgb Cara = Control->palette().color(QPalette::Button).rgb();
        // A point near the corner shows the face of the button, away from its text or drawing.
        const QPoint Punto_Cara(3, 3);
        // The pointer is first parked over the grid, so the button starts without hover whatever
        // the previous row left behind. The colour checks retry because entering and leaving are
        // handled through events.
        QTest::mouseMove(Consulta.Rejilla()->viewport(), QPoint(100, 100));
        QTRY_COMPARE(Control->grab().toImage().pixel(Punto_Cara), Cara);
        QTest::mouseMove(Control, Control->rect().center());
        QTRY_COMPARE(Control->grab().toImage().pixel(Punto_Cara), qRgb(56, 176, 222));
        QTest::mouseMove(Consulta.Rejilla()->viewport(), QPoint(100, 100));
        QTRY_COMPARE(Control->grab().toImage().pixel(Punto_Cara), Cara);
    }

    // Las seis órdenes de movimiento desde la posición 1, con incremento 20: cada una redibuja
    // la página con una sola señal a la vista, y el foco sigue en la caja de búsqueda.
    void Movimientos_data() {
        // The expected values follow from position 1: a page forward is 1 + 20 = 21, cédula 210,
        // and the last page starts at 2000 - 20 = 1980. A page back stays at 1, while one record
        // back leaves both the first cell and the position in the counter blank.
        QTest::addColumn<QString>("Boton");
        QTest::addColumn<QString>("Primera_Cedula");
        QTest::addColumn<QString>("Contador");
        QTest::newRow("primera") << Botones_Columna[0] << "10"
                                 << "2.000 / 1";
        QTest::newRow("página atrás") << Botones_Columna[1] << "10"
                                      << "2.000 / 1";
        QTest::newRow("ficha atrás") << Botones_Columna[2] << ""
                                     << "2.000 / ";
        QTest::newRow("ficha adelante") << Botones_Columna[3] << "20"
                                        << "2.000 / 2";
        QTest::newRow("página adelante") << Botones_Columna[4] << "210"
                                         << "2.000 / 21";
        QTest::newRow("última") << Botones_Columna[5] << "19.800"
                                << "2.000 / 1.980";
    }

    void Movimientos() {
        QFETCH(QString, Boton);
        QFETCH(QString, Primera_Cedula);
        QFETCH(QString, Contador);
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancar());
        // The spy starts after the startup, so the first page is not counted. A count of exactly 1
        // fails both if nothing is redrawn and if the cells are announced one by one.
        QSignalSpy Datos(Consulta.Modelo(), &QAbstractItemModel::dataChanged);
        Consulta.Clic(Boton.toUtf8().constData());
        QCOMPARE(Consulta.Celda(1, 0), Primera_Cedula);
        QCOMPARE(Consulta.Contador(), Contador);
        QCOMPARE(Datos.count(), 1);
        QCOMPARE(QApplication::focusWidget(), Consulta.Control<QWidget>("Edit3"));
    }

    // Se escribe el incremento y se pulsa "Avanzar una Página" (o su atajo, Ctrl+AvPág) sin
    // salir de la caja: cuenta lo escrito, aunque esté fuera del intervalo.
    void Incremento_Tecleado_data() {
        // The increment is added to position 1: 50 leads to 51 (cédula 510), 0 stays at 1, and an
        // empty box counts as 1 and leads to 2. 250000 goes past the end and stops at 1980, the
        // start of the last page.
        QTest::addColumn<QString>("Tecleado");
        QTest::addColumn<bool>("Con_Atajo");
        QTest::addColumn<QString>("Primera_Cedula");
        QTest::addColumn<QString>("Contador");
        for (const bool Con_Atajo : {false, true}) {
            const char* Como = Con_Atajo ? "con Ctrl+AvPág" : "con el botón";
            QTest::addRow("50, %s", Como) << "50" << Con_Atajo << "510"
                                          << "2.000 / 51";
            QTest::addRow("0 redibuja la misma, %s", Como) << "0" << Con_Atajo << "10"
                                                           << "2.000 / 1";
            QTest::addRow("más que el máximo, %s", Como) << "250000" << Con_Atajo << "19.800"
                                                         << "2.000 / 1.980";
            QTest::addRow("vacía vale 1, %s", Como) << "" << Con_Atajo << "20"
                                                    << "2.000 / 2";
        }
    }

    void Incremento_Tecleado() {
        QFETCH(QString, Tecleado);
        QFETCH(bool, Con_Atajo);
        QFETCH(QString, Primera_Cedula);
        QFETCH(QString, Contador);
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancar());
        auto* Caja = Consulta.Control<QSpinBox>("SpinEdit1");
        Caja->setFocus();
        // Everything is selected and deleted first; otherwise the digits would be added to the
        // initial "20". The row with no text leaves the box empty at this point.
        Caja->selectAll();
        QTest::keyClick(Caja, Qt::Key_Backspace);
        QTest::keyClicks(Caja, Tecleado);
        // Created once the typing is over, so it counts only the redraw caused by the button or
        // the shortcut.
        QSignalSpy Datos(Consulta.Modelo(), &QAbstractItemModel::dataChanged);
        if (Con_Atajo) {
            QTest::keyClick(Caja, Qt::Key_PageDown, Qt::ControlModifier);
        } else {
            Consulta.Clic("fcButtonGroup2fcShapeBtn5");
        }
        QCOMPARE(Datos.count(), 1);
        QCOMPARE(Consulta.Celda(1, 0), Primera_Cedula);
        QCOMPARE(Consulta.Contador(), Contador);
        // Neither way of turning the page takes the focus from the box or rewrites it: "250000"
        // and the empty text stay as typed, although the page moved by a different amount.
        QCOMPARE(QApplication::focusWidget(), Caja);
        QCOMPARE(Caja->text(), Tecleado);
    }

    void Busqueda_data() {
        QTest::addColumn<QString>("Tecleado");
        QTest::addColumn<QString>("Primera_Cedula");
        QTest::addColumn<QString>("Error");
        // Cédula 12340 belongs to record 1234, and the grid shows it with the thousands point.
        // Leading zeros do not change the number searched for.
        QTest::newRow("encontrado") << "12340"
                                    << "12.340"
                                    << "";
        QTest::newRow("ceros delante") << "0012340"
                                       << "12.340"
                                       << "";
        QTest::newRow("vacío") << ""
                               << "10"
                               << "";
        // A letter or a sign means the text is not all digits, and the search ends without moving
        // or warning. The long numbers below are all digits but too large for a 32-bit integer, so
        // they do bring up the error box.
        QTest::newRow("con letras") << "12a45"
                                    << "10"
                                    << "";
        QTest::newRow("con signo") << "-5"
                                   << "10"
                                   << "";
        QTest::newRow("no cabe") << "99999999999"
                                 << "10"
                                 << "'99999999999' is not a valid integer value.";
        // El cuadro parte el número en líneas y no se sale de la pantalla.
        const QString Miles(4000, QLatin1Char('7'));
        QTest::newRow("miles de cifras") << Miles << "10"
                                         << "'" + Miles + "' is not a valid integer value.";
    }

    void Busqueda() {
        QFETCH(QString, Tecleado);
        QFETCH(QString, Primera_Cedula);
        QFETCH(QString, Error);
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancar());
        // It is set up before the click because the error box appears while the click is being
        // handled.
        TContestador Contestador;
        auto* Caja = Consulta.Control<QLineEdit>("Edit3");
        QTest::keyClicks(Caja, Tecleado);
        // Enter in the box does not search: the first cell must still be 10 before the button is
        // pressed.
        QTest::keyClick(Caja, Qt::Key_Return);
        QCOMPARE(Consulta.Celda(1, 0), QStringLiteral("10"));
        Consulta.Clic("fcShapeBtn5");
        QCOMPARE(Consulta.Celda(1, 0), Primera_Cedula);
        if (Error.isEmpty()) {
            QVERIFY(Contestador.Vistos().empty());
        } else {
            QVERIFY(Contestador.Esperar(1));
            QCOMPARE(Contestador.Vistos()[0].Texto, Error);
            QCOMPARE(Contestador.Vistos()[0].Icono, QMessageBox::Critical);
            QVERIFY(Contestador.Vistos()[0].Cabe_En_Pantalla);
        }
        // Retried because, after a box closes, the window gets its activation and focus back
        // through later events.
        QTRY_COMPARE(QApplication::focusWidget(), Caja);
    }

    // Un error de E/S sale en el cuadro de error; la ventana conserva su estado y sigue.
    void Error_De_Lectura_Y_Sigue() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancar());
        // The file is cut under the open window to 8,000 bytes. The start stays readable, but the
        // page at 1980 that the last button asks for now lies past the end.
        QVERIFY(QFile::resize(Consulta.Ruta_Fichas(), 1000 * 8));
        TContestador Contestador;
        Consulta.Clic("fcButtonGroup2fcShapeBtn6");
        QVERIFY(Contestador.Esperar(1));
        const TCuadro_Visto& Error = Contestador.Vistos()[0];
        QCOMPARE(Error.Texto, QStringLiteral("Read beyond end of file."));
        QCOMPARE(Error.Icono, QMessageBox::Critical);
        QCOMPARE(Error.Titulo, QStringLiteral("prueba_principal"));
        QCOMPARE(Error.Formato, Qt::PlainText);
        QCOMPARE(Error.Botones, 1);
        // The failed jump must not leave the counter at 1980: the position is still the one before
        // the click.
        QCOMPARE(Consulta.Contador(), QStringLiteral("2.000 / 1"));
        QVERIFY(Consulta.Forma->isVisible());

        // Going to the first record and then one forward shows that the file can still be read
        // after the error, and the final count that these moves opened no further box.
        Consulta.Clic("fcButtonGroup2fcShapeBtn1");
        QCOMPARE(Consulta.Celda(1, 0), QStringLiteral("10"));
        Consulta.Clic("fcButtonGroup2fcShapeBtn4");
        QCOMPARE(Consulta.Celda(1, 0), QStringLiteral("20"));
        QCOMPARE(Consulta.Contador(), QStringLiteral("2.000 / 2"));
        QCOMPARE(Contestador.Vistos().size(), std::size_t{1});
    }

    // Sin Todo.dat: el mensaje (texto plano, aunque la carpeta parezca HTML) y el fin pedido.
    void Falta_Todo_Dat() {
        if (!Nombre_Admitido(QStringLiteral("<b>x</b>"))) {
            QSKIP("el sistema de archivos no admite < ni > en los nombres");
        }
        TConsulta Consulta(true, QStringLiteral("/<b>x</b>"));
        QVERIFY(QFile::remove(Consulta.Ruta_Fichas()));
        TContestador Contestador;
        // The window is created here, step by step, so that the spy is connected between
        // construction and show(). A request to end issued during startup is then not missed.
        Consulta.Forma = std::make_unique<TForma_Principal>(Bytes_De(Consulta.Ruta), ".");
        QSignalSpy Fin(Consulta.Forma.get(), &TForma_Principal::Terminacion_Pedida);
        Consulta.Forma->show();
        QVERIFY(Contestador.Esperar(1));
        QTRY_COMPARE(Fin.count(), 1);
        const TCuadro_Visto& Mensaje = Contestador.Vistos()[0];
        QCOMPARE(Mensaje.Texto, QStringLiteral("Error fatal en la Aplicación. El archivo \"") +
                                    Ruta_Visible(Consulta.Ruta_De(QStringLiteral("Todo.dat"))) +
                                    QStringLiteral("\" no existe"));
        QCOMPARE(Mensaje.Formato, Qt::PlainText);
        // This message has no icon, unlike the read errors, which are marked Critical. That
        // separates the program's own notices from the error box.
        QCOMPARE(Mensaje.Icono, QMessageBox::NoIcon);
        QCOMPARE(Mensaje.Titulo, QStringLiteral("prueba_principal"));
        QCOMPARE(Mensaje.Botones, 1);
        QVERIFY(Mensaje.Centrado);
        // The empty header shows that startup stopped before preparing the grid, as does the
        // counter that was never written.
        QCOMPARE(Consulta.Modelo()->headerData(0, Qt::Horizontal).toString(), QString());
        QCOMPARE(Consulta.Contador(), QString());
    }

    // Sin Ubica.txt: un mensaje en el arranque, nombres vacíos. Ni el cuadro ni la ventana
    // "Acerca de" vuelven a arrancar al cerrarse: la página sigue donde estaba.
    void Falta_Ubica_Y_Arranque_Una_Vez() {
        TConsulta Consulta(false);
        // It must exist before Arrancar, as the message about Ubica.txt comes up during startup
        // itself.
        TContestador Contestador;
        QVERIFY(Consulta.Arrancar());
        QVERIFY(Contestador.Esperar(1));
        QCOMPARE(Contestador.Vistos()[0].Texto,
                 QStringLiteral("No existe la Tabla de Ubicación Geográfica"));
        QCOMPARE(Contestador.Vistos()[0].Icono, QMessageBox::NoIcon);
        // The code comes from the record and is shown all the same; only the names, which need
        // Ubica.txt, are left empty.
        QCOMPARE(Consulta.Celda(1, 1), QStringLiteral("02-01-07"));
        QCOMPARE(Consulta.Celda(1, 2), QString());

        // The page is moved to 21 on purpose: a second startup would go back to 1 and show its
        // message again, so either change would give it away.
        Consulta.Clic("fcButtonGroup2fcShapeBtn5");
        QCOMPARE(Consulta.Contador(), QStringLiteral("2.000 / 21"));
        // The click below does not return until the modal "Acerca" window closes. This timer fires
        // inside that window's own event loop, checks that it is the active modal one and
        // dismisses it.
        QTimer::singleShot(0, [&] {
            QCOMPARE(QApplication::activeModalWidget(), Consulta.Acerca.get());
            Consulta.Acerca->reject();
        });
        Consulta.Clic("fcShapeBtn4");
        QVERIFY(!Consulta.Acerca->isVisible());
        Consulta.Forma->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Consulta.Forma.get()));
        // The wait gives a late startup, set off by the new activation, time to show itself before
        // the checks that nothing changed.
        QTest::qWait(600);
        QCOMPARE(Contestador.Vistos().size(), std::size_t{1});
        QCOMPARE(Consulta.Contador(), QStringLiteral("2.000 / 21"));
        QCOMPARE(Consulta.Celda(1, 0), QStringLiteral("210"));
    }

    // La caja de cierre, el botón de la puerta y su atajo hacen lo mismo: cierran Todo.dat y
    // la ventana, sin pedir el fin por su cuenta.
    void Cerrar_data() {
        QTest::addColumn<QString>("Como");
        // "caja" has no branch of its own in Cerrar: it falls into the last one, which calls
        // close() directly. A new row with another value would end up there too.
        QTest::newRow("caja de cierre") << "caja";
        QTest::newRow("botón de la puerta") << "botón";
        QTest::newRow("Ctrl+Q desde la caja de búsqueda") << "atajo";
    }

    void Cerrar() {
        QFETCH(QString, Como);
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancar());
        QSignalSpy Fin(Consulta.Forma.get(), &TForma_Principal::Terminacion_Pedida);
        // The file is first seen to be open; without this, finding it closed at the end would
        // prove nothing.
        QVERIFY(Archivo_Abierto(Consulta.Ruta_Fichas()));
        if (Como == QLatin1String("botón")) {
            Consulta.Clic("fcButtonGroup2fcShapeBtn7");
        } else if (Como == QLatin1String("atajo")) {
            QTest::keyClick(Consulta.Control<QWidget>("Edit3"), Qt::Key_Q, Qt::ControlModifier);
        } else {
            QVERIFY(Consulta.Forma->close());
        }
        QVERIFY(!Consulta.Forma->isVisible());
        QVERIFY(!Archivo_Abierto(Consulta.Ruta_Fichas()));
        // Closing in these three ways hides the window and releases the file but does not emit
        // Terminacion_Pedida, which Falta_Todo_Dat does expect.
        QCOMPARE(Fin.count(), 0);
    }

    // El escritorio agrupa las ventanas con la entrada del menú por el nombre de su archivo
    // .desktop; sin el icono en el tema, las ventanas llevan el del ejecutable.
    void Entrada_De_Escritorio_E_Icono() {
        // It runs before the window is created, because the desktop name and the window icon
        // checked below belong to the application as a whole.
        Preparar_Aplicacion(*qApp);
        const QFileInfo Entrada(QStringLiteral(ARCHIVO_ENTRADA_ESCRITORIO));
        QVERIFY(Entrada.exists());
        // Qt keeps the desktop name without its extension, so ".desktop" is added before comparing
        // it with the real file name. Renaming that file without changing the program fails here.
        QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
                 Entrada.fileName());
        TConsulta Consulta;
        QVERIFY(Consulta.Abrir());
        QVERIFY(!Consulta.Forma->windowIcon().pixmap(32, 32).isNull());
        const QIcon Icono = Icono_Programa();
        QCOMPARE(Icono.availableSizes().size(), 6);
        for (const QSize Lado : Icono.availableSizes()) {
            // QIcon may return a smaller pixmap than the one asked for, so the equal size confirms
            // that each of the six declared sizes is really delivered.
            QCOMPARE(Icono.pixmap(Lado).size(), Lado);
        }
    }
};

PRUEBA_VENTANAS(TPrueba_Principal)
#include "Prueba_Principal.moc"
