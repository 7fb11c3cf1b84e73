// La ventana "Acerca de": disposición, datos de contacto descifrados en cada vista, colores de
// los enlaces y del botón, peticiones al escritorio, y vuelta a la principal con su página.
#include "Ayuda_Pruebas.h"
#include "Boton_Forma.h"
#include "Letras_Sistema.h"
#include "Unidad_Acerca.h"
#include "Unidad_Principal.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSysInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace {

// Labels, memo lines and requested URLs are all compared with these same strings, so a changed
// contact detail is updated here once. The two address parts stay separate because they fill two
// labels and two memo lines.
const QString Autor = QStringLiteral("Equipo de ConsultaCedulas");
const QString Correo = QStringLiteral("consultacedulas@example.org");
const QString Web = QStringLiteral("https://consultacedulas.example.org");
const QString Telefonos = QStringLiteral("+58 (000) 000-0000 / 000-0001 (ficticios)");
const QString Direccion_1 = QStringLiteral("Calle Ejemplo, Edificio Muestra, Piso 0");
const QString Direccion_2 = QStringLiteral("Ciudad Ficticia 0000, Venezuela");

// qRgb gives fully opaque values, so these can be compared directly with what QImage::pixel
// returns for a grabbed widget.
const QRgb Granate = qRgb(128, 0, 0);
const QRgb Blanco = qRgb(255, 255, 255);
const QRgb Azul = qRgb(0, 0, 255);

// Una carpeta de datos, la ventana principal sobre ella y la "Acerca de" creada oculta, como
// las crea la entrada del programa.
class TBanco {
public:
    // The data files are written before the main window is built on their folder, so they exist
    // whenever it reads them. Neither window is shown here; each test decides which one to open.
    TBanco() {
        Escribir_Fichas(Carpeta.path(), 2000);
        Escribir_Ubica(Carpeta.path());
        Forma = std::make_unique<TForma_Principal>(Bytes_De(Carpeta.path()), ".");
        Acerca = std::make_unique<TForma_Acerca>(Forma.get());
        Forma->Poner_Forma_Acerca(Acerca.get());
    }

    // Muestra la "Acerca de" sin la principal y sin esperar a que se cierre.
    bool Mostrar_Acerca() {
        // show() returns at once, unlike a modal run, so the test keeps control while the window
        // is open. Waiting for exposure matters because geometry and grabbed pixels are read right
        // afterwards.
        Acerca->show();
        return QTest::qWaitForWindowExposed(Acerca.get());
    }

    template <typename T> T* Control(const char* Nombre) const {
        T* Encontrado = Acerca->findChild<T*>(QLatin1String(Nombre));
        // qFatal ends the whole executable, so callers can use the returned pointer without a null
        // check. A missing name and a control of another type than T both end here.
        if (Encontrado == nullptr) {
            qFatal("No existe el control %s", Nombre);
        }
        return Encontrado;
    }
    QString Texto(const char* Nombre) const { return Control<QLabel>(Nombre)->text(); }

    // Members are destroyed in reverse order: first the window built with a pointer to Forma, then
    // Forma, and last the temporary folder, which is deleted from disk once no window uses it.
    QTemporaryDir Carpeta;
    std::unique_ptr<TForma_Principal> Forma;
    std::unique_ptr<TForma_Acerca> Acerca;
};

// The order is tied to Esperados in Datos_En_Dos_Vistas, which is read with the same index; adding
// or moving a name here requires the same change there.
const char* const Campos[] = {"StaticText1",  "Muestra1", "Muestra2", "MyMailAddress",
                              "MyWebAddress", "Muestra4", "Muestra5", "Muestra6"};
// Los que se rellenan en cada activación ("Versión:" queda siempre vacío).
const char* const Campos_Rellenados[] = {"Muestra1", "Muestra2", "MyMailAddress", "MyWebAddress",
                                         "Muestra4", "Muestra5", "Muestra6"};

} // namespace

// Recoge las direcciones que el programa pide abrir al escritorio.
class TReceptor_Direcciones final : public QObject {
    Q_OBJECT

public:
    // Qt finds the slot by its name at run time, so renaming Abrir or changing its single QUrl
    // parameter would still compile but the addresses would no longer arrive.
    TReceptor_Direcciones() {
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Abrir");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Abrir");
    }
    // Handlers are registered for the whole process, not for one window, so they are withdrawn
    // with the object that receives the calls.
    ~TReceptor_Direcciones() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    QStringList Pedidas;

public slots:
    // Addresses are appended in order of arrival and never merged, so comparing the list checks
    // how many were requested as well as which ones.
    void Abrir(const QUrl& Url) { Pedidas.append(Url.toString()); }
};

// Each test builds its own TBanco, so windows, data folder and page position never pass from one
// case to another.
class TPrueba_Acerca final : public QObject {
    Q_OBJECT

private slots:
    void Disposicion_data() {
        QTest::addColumn<QString>("Nombre");
        QTest::addColumn<QString>("Padre");
        QTest::addColumn<QRect>("Lugar");
        // The control's name doubles as the row name, so a failure names the control directly.
        // Each rectangle is in the coordinates of the parent given beside it, not of the window.
        auto Fila = [](const char* Nombre, const char* Padre, QRect Lugar) {
            QTest::newRow(Nombre) << QString::fromUtf8(Nombre) << QString::fromUtf8(Padre) << Lugar;
        };
        // La plataforma sin pantalla enmarca con 2 píxeles por lado: el cliente es de 572 × 340.
        Fila("Panel_Acerca_Izq", "Forma_Acerca", {0, 0, 201, 340});
        // The left column leaves 11 pixels on every side of its 201 × 340 panel and stacks without
        // gaps: 11 + 252 = 263, 263 + 9 = 272, 272 + 57 = 329, and 340 − 329 = 11. Changing one
        // height moves everything below it.
        Fila("fcPanel2", "Panel_Acerca_Izq", {11, 11, 179, 252});
        Fila("Image1", "fcPanel2", {31, 31, 117, 190});
        Fila("Bevel2", "Panel_Acerca_Izq", {11, 263, 179, 9});
        Fila("fcButtonGroup1", "Panel_Acerca_Izq", {11, 272, 179, 57});
        Fila("Boton_Flecha", "fcButtonGroup1", {0, 0, 179, 57});
        // The right panel starts where the left one ends and fills the client width: 201 + 371 =
        // 572. Its children keep a margin of 6, since 6 + 359 + 6 = 371.
        Fila("Panel_Acerca_Der", "Forma_Acerca", {201, 0, 371, 340});
        Fila("fcPanel3", "Panel_Acerca_Der", {6, 6, 359, 123});
        Fila("Memo1", "fcPanel3", {7, 7, 345, 109});
        Fila("Panel_Datos_Mios", "Panel_Acerca_Der", {6, 164, 359, 170});
        Fila("fcPanel1", "Panel_Datos_Mios", {0, 24, 17, 17});
        Fila("StaticText1", "Panel_Datos_Mios", {70, 5, 280, 17});
        Fila("Muestra1", "Panel_Datos_Mios", {70, 24, 280, 17});
        Fila("Muestra2", "Panel_Datos_Mios", {70, 44, 280, 17});
        // Each link sits inside a panel of the same size as the other fields. The panel's
        // one-pixel frame leaves the label 280 − 2 = 278 by 17 − 2 = 15.
        Fila("Panel3", "Panel_Datos_Mios", {70, 64, 280, 17});
        Fila("MyMailAddress", "Panel3", {1, 1, 278, 15});
        Fila("Panel2", "Panel_Datos_Mios", {70, 84, 280, 17});
        Fila("MyWebAddress", "Panel2", {1, 1, 278, 15});
        Fila("Muestra4", "Panel_Datos_Mios", {70, 104, 280, 17});
        Fila("Muestra5", "Panel_Datos_Mios", {70, 124, 280, 17});
        Fila("Muestra6", "Panel_Datos_Mios", {70, 144, 280, 17});
    }

    void Disposicion() {
        QFETCH(QString, Nombre);
        QFETCH(QString, Padre);
        QFETCH(QRect, Lugar);
        TBanco Banco;
        QVERIFY(Banco.Mostrar_Acerca());
        auto* Control = Banco.Control<QWidget>(Nombre.toUtf8().constData());
        // The parent is checked before the rectangle because geometry() is relative to it; the
        // same numbers under another parent would be another place on screen.
        QCOMPARE(Control->parentWidget()->objectName(), Padre);
        QCOMPARE(Control->geometry(), Lugar);
    }

    // Rótulos en negrita a la derecha, a la altura de su campo y dos píxeles antes de él.
    void Rotulos() {
        TBanco Banco;
        QVERIFY(Banco.Mostrar_Acerca());
        // The captions are located by their text, and the number is the expected top edge, equal
        // to that of the matching field in Disposicion_data. The second address line, at 144, has
        // no caption.
        const std::pair<const char*, int> Rotulos[] = {
            {"Versión:", 5}, {"Autor:", 24},      {"Código:", 44},    {"E-Mail:", 64},
            {"Web:", 84},    {"Teléfonos:", 104}, {"Dirección:", 124}};
        const QList<QLabel*> Etiquetas =
            Banco.Control<QWidget>("Panel_Datos_Mios")->findChildren<QLabel*>();
        for (const auto& [Texto, Arriba] : Rotulos) {
            const auto Rotulo = std::find_if(Etiquetas.begin(), Etiquetas.end(), [&](QLabel* L) {
                return L->text() == QString::fromUtf8(Texto);
            });
            // The iterator must be checked before it is dereferenced below; QVERIFY2 leaves the
            // test when the caption is not found.
            QVERIFY2(Rotulo != Etiquetas.end(), Texto);
            QCOMPARE((*Rotulo)->y(), Arriba);
            // QRect::right() is x + width − 1, so adding 1 gives the real edge: 68, two pixels
            // before the fields at 70.
            QCOMPARE((*Rotulo)->geometry().right() + 1, 68);
            QVERIFY((*Rotulo)->alignment() & Qt::AlignRight);
            QVERIFY((*Rotulo)->font().bold());
            QCOMPARE((*Rotulo)->font().pixelSize(), Fuente_Ventanas(8).pixelSize());
        }
    }

    void Ventana_Y_Controles() {
        TBanco Banco;
        QVERIFY(Banco.Mostrar_Acerca());
        TForma_Acerca& Acerca = *Banco.Acerca;
        QCOMPARE(Acerca.windowTitle(), QStringLiteral("Rorividod Zevezivedi 2003 - Acerca de ..."));
        // The flags are compared for equality and not with a mask, so an additional one, such as a
        // close button hint, fails too.
        QCOMPARE(Acerca.windowFlags(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        QCOMPARE(Acerca.frameGeometry().size(), QSize(576, 344));
        QCOMPARE(Acerca.size(), QSize(572, 340));
        QCOMPARE(Acerca.frameGeometry().center(), Acerca.screen()->availableGeometry().center());
        QCOMPARE(Acerca.font().pixelSize(), Fuente_Ventanas(8).pixelSize());
        QVERIFY(!Banco.Control<QWidget>("Bevel1")->isVisible());

        auto* Memo = Banco.Control<QPlainTextEdit>("Memo1");
        QVERIFY(Memo->isReadOnly());
        QCOMPARE(Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // Grabbing the viewport leaves out the frame and the scroll bar, so the sampled pixel
        // belongs to the text area itself.
        QCOMPARE(Memo->viewport()->grab().toImage().pixel(2, 100), qRgb(166, 202, 240));
        QCOMPARE(Banco.Control<QLabel>("StaticText1")->grab().toImage().pixel(3, 8),
                 qRgb(166, 202, 240));
        for (const char* Nombre : {"Muestra1", "Muestra2", "Muestra4", "Muestra5", "Muestra6"}) {
            auto* Muestra = Banco.Control<QLabel>(Nombre);
            QVERIFY(Muestra->font().bold());
            QCOMPARE(Muestra->palette().color(QPalette::WindowText), QColor(Qt::black));
            // The fields are 280 pixels wide, so x = 276 lies near the right end, past the text,
            // and shows the background.
            QCOMPARE(Muestra->grab().toImage().pixel(276, 8),
                     Acerca.palette().color(QPalette::Button).rgb());
        }
        // The default Qt::AutoText would interpret a text that looks like markup; plain text shows
        // every character as it is.
        for (const QLabel* Texto : Acerca.findChildren<QLabel*>()) {
            QCOMPARE(Texto->textFormat(), Qt::PlainText);
        }

        // La imagen, a su tamaño en la esquina de arriba a la izquierda de su área.
        const QImage Imagen = Banco.Control<QLabel>("Image1")->grab().toImage();
        // The drawing measures 117 × 126, so (0, 0) and (116, 125) are its opposite corners. The
        // label is 190 tall, and a pixel at y = 130 must no longer have the drawing's colour,
        // which would happen if it were stretched or centred.
        QCOMPARE(Imagen.pixel(0, 0), qRgb(0xd8, 0xe4, 0xf0));
        QCOMPARE(Imagen.pixel(116, 125), qRgb(0xd8, 0xe4, 0xf0));
        QVERIFY(Imagen.pixel(116, 130) != qRgb(0xd8, 0xe4, 0xf0));

        // "Cerrar" con la flecha verde a su derecha.
        auto* Boton = Banco.Control<TBoton_Forma>("Boton_Flecha");
        QCOMPARE(Boton->text(), QStringLiteral("Cerrar"));
        const QImage Cara = Boton->grab().toImage();
        const QRgb Verde = qRgb(0x2f, 0x8a, 0x3c);
        QVERIFY(Hay_Color(Cara.copy(Cara.width() / 2, 0, Cara.width() / 2, Cara.height()), Verde));
        QVERIFY(!Hay_Color(Cara.copy(0, 0, Cara.width() / 2, Cara.height()), Verde));
    }

    // Los datos salen descifrados en cada vista, también si algo los cambió entretanto.
    void Datos_En_Dos_Vistas() {
        TBanco Banco;
        // Parallel to Campos, position by position; the leading empty string belongs to
        // StaticText1, which is never filled.
        const QStringList Esperados{QString(),   Autor,      QStringLiteral("1003"),
                                    Correo,      Web,        Telefonos,
                                    Direccion_1, Direccion_2};
        for (int Vista = 1; Vista <= 2; ++Vista) {
            QVERIFY(Banco.Mostrar_Acerca());
            for (std::size_t I = 0; I < std::size(Campos); ++I) {
                QCOMPARE(Banco.Texto(Campos[I]), Esperados[static_cast<int>(I)]);
            }
            // The labels are overwritten while the window is hidden, so the second round passes
            // only if showing it fills them again instead of keeping the earlier text.
            Banco.Acerca->hide();
            for (const char* Nombre : Campos_Rellenados) {
                Banco.Control<QLabel>(Nombre)->setText(QStringLiteral("x"));
            }
        }
    }

    void Texto_Descriptivo() {
        TBanco Banco;
        QVERIFY(Banco.Mostrar_Acerca());
        // toPlainText separates paragraphs, not the lines produced by wrapping, so the count of 10
        // does not depend on the memo's width.
        const QStringList Lineas =
            Banco.Control<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(Lineas.size(), 10);
        QVERIFY(Lineas[0].contains(QStringLiteral("referendo consultivo de febrero de 2003")));
        // Cada edición nombra el sistema en que funciona.
        const QString Sistema = QSysInfo::productType() == QLatin1String("windows")
                                    ? QStringLiteral("Windows 10 y 11 de 64 bits")
                                    : QStringLiteral("Linux con Qt 6");
        QCOMPARE(Lineas[1],
                 QStringLiteral("Fue hecha para Windows 98, ME y XP; esta edición funciona en ") +
                     Sistema + QLatin1Char('.'));
        QCOMPARE(Lineas[2], QString());
        QCOMPARE(Lineas[3], QStringLiteral("Autor: ") + Autor);
        QCOMPARE(Lineas[4], QStringLiteral("E-Mail: ") + Correo);
        QCOMPARE(Lineas[5], QStringLiteral("Web: ") + Web);
        QCOMPARE(Lineas[6], QStringLiteral("Dirección: ") + Direccion_1);
        // The second address line is compared without its surrounding blanks, so its indentation
        // can change freely.
        QCOMPARE(Lineas[7].trimmed(), Direccion_2);
        QCOMPARE(Lineas[8], QStringLiteral("Teléfonos: ") + Telefonos);
        // This has to be checked apart: an empty line would equal the zero-length row of "=" built
        // below. With it, a rule of any length passes as long as it holds nothing else.
        QVERIFY(!Lineas[9].isEmpty());
        QCOMPARE(Lineas[9], QString(Lineas[9].size(), QLatin1Char('=')));
    }

    void Colores_De_Los_Enlaces_data() {
        QTest::addColumn<QString>("Enlace");
        QTest::newRow("correo") << "MyMailAddress";
        QTest::newRow("web") << "MyWebAddress";
    }

    // Los colores se leen de los píxeles: el fondo en la esquina libre, la letra en el texto.
    void Colores_De_Los_Enlaces() {
        QFETCH(QString, Enlace);
        TBanco Banco;
        QVERIFY(Banco.Mostrar_Acerca());
        auto* Etiqueta = Banco.Control<QLabel>(Enlace.toUtf8().constData());
        QCOMPARE(Etiqueta->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(Etiqueta->font().bold());
        QWidget* Fuera = Banco.Control<QWidget>("Memo1");
        // In a label of 278 × 15 this is (276, 13), the corner the text leaves free, so its pixel
        // is pure background.
        const QPoint Esquina(Etiqueta->width() - 2, Etiqueta->height() - 2);
        // Ausente is a colour of the opposite state. Requiring that it be missing rejects a
        // half-made change, for instance a new background with the old letters.
        auto Colores_Son = [&](QRgb Fondo, QRgb Letra, QRgb Ausente) {
            const QImage Imagen = Etiqueta->grab().toImage();
            return Imagen.pixel(Esquina) == Fondo && Hay_Color(Imagen, Letra) &&
                   !Hay_Color(Imagen, Ausente);
        };
        // The pointer is first placed outside the link, so the initial state does not depend on
        // where an earlier case left it.
        QTest::mouseMove(Fuera, Fuera->rect().center());
        QVERIFY(Colores_Son(Granate, Blanco, Azul));
        QTest::mouseMove(Etiqueta, Etiqueta->rect().center());
        // The change of colour arrives through the event loop, so the condition is polled until it
        // holds or the time runs out.
        QTRY_VERIFY(Colores_Son(Blanco, Azul, Granate));
        QTest::mouseMove(Fuera, Fuera->rect().center());
        QTRY_VERIFY(Colores_Son(Granate, Blanco, Azul));
    }

    void Colores_Del_Boton() {
        TBanco Banco;
        QVERIFY(Banco.Mostrar_Acerca());
        auto* Boton = Banco.Control<TBoton_Forma>("Boton_Flecha");
        QWidget* Fuera = Banco.Control<QWidget>("Memo1");
        const QRgb Cara = Boton->palette().color(QPalette::Button).rgb();
        // The point lies inside the button's two border lines and away from the title, so it shows
        // only the face.
        const QPoint Punto_Cara(3, 3);
        QTest::mouseMove(Fuera, Fuera->rect().center());
        QTRY_COMPARE(Boton->grab().toImage().pixel(Punto_Cara), Cara);
        QTest::mouseMove(Boton, Boton->rect().center());
        QTRY_COMPARE(Boton->grab().toImage().pixel(Punto_Cara), qRgb(56, 176, 222));
        QTest::mouseMove(Fuera, Fuera->rect().center());
        QTRY_COMPARE(Boton->grab().toImage().pixel(Punto_Cara), Cara);
    }

    void Peticiones_Al_Escritorio_data() {
        QTest::addColumn<QString>("Enlace");
        QTest::addColumn<QString>("Direccion");
        QTest::newRow("correo") << "MyMailAddress" << QStringLiteral("mailto:") + Correo;
        QTest::newRow("web") << "MyWebAddress" << Web;
    }

    // Solo un clic izquierdo que empieza y acaba en el enlace pide la dirección.
    void Peticiones_Al_Escritorio() {
        QFETCH(QString, Enlace);
        QFETCH(QString, Direccion);
        TBanco Banco;
        // It must exist before the first click: without it the request would go to the desktop's
        // real mail program or browser.
        TReceptor_Direcciones Receptor;
        QVERIFY(Banco.Mostrar_Acerca());
        auto* Etiqueta = Banco.Control<QLabel>(Enlace.toUtf8().constData());
        const QPoint Centro = Etiqueta->rect().center();
        QTest::mousePress(Etiqueta, Qt::LeftButton, {}, Centro);
        // The label is 15 pixels high, so its centre is at y = 7 and the release lands at y = 47,
        // well outside it.
        QTest::mouseRelease(Etiqueta, Qt::LeftButton, {}, Centro + QPoint(0, 40));
        QTest::mouseClick(Etiqueta, Qt::RightButton, {}, Centro);
        QCOMPARE(Receptor.Pedidas, QStringList());
        QTest::mouseClick(Etiqueta, Qt::LeftButton, {}, Centro);
        QCOMPARE(Receptor.Pedidas, QStringList{Direccion});
        QVERIFY(Banco.Acerca->isVisible());
    }

    void Volver_A_La_Principal_data() {
        QTest::addColumn<bool>("Con_Escape");
        QTest::newRow("Cerrar") << false;
        QTest::newRow("Escape") << true;
    }

    // "Acerca..." la muestra modal, centrada en la pantalla aunque la principal no lo esté, con
    // los datos puestos; al cerrarla, la principal sigue en su página y no vuelve a arrancar.
    void Volver_A_La_Principal() {
        QFETCH(bool, Con_Escape);
        TBanco Banco;
        TForma_Principal& Forma = *Banco.Forma;
        // Moving the main window off centre separates the two possible results: centring on it
        // would no longer match centring on the screen.
        Forma.move(10, 10);
        Forma.show();
        QVERIFY(QTest::qWaitForWindowActive(&Forma));
        auto* Contador = Forma.findChild<QLabel*>(QStringLiteral("StaticText8"));
        QTRY_VERIFY(!Contador->text().isEmpty());
        QTest::mouseClick(
            Forma.findChild<TBoton_Forma*>(QStringLiteral("fcButtonGroup2fcShapeBtn5")),
            Qt::LeftButton);
        // A page holds 20 cards, so moving forward one page takes the counter from 1 to 21.
        QCOMPARE(Contador->text(), QStringLiteral("2.000 / 21"));

        bool Vista_Modal = false;
        // The timer is queued before the click because that click does not return until the dialog
        // closes. The function runs inside the dialog's own event loop; queued afterwards, nobody
        // would close the window and the test would hang.
        QTimer::singleShot(0, [&] {
            const QRect Pantalla = Banco.Acerca->screen()->availableGeometry();
            // The result is kept in a variable instead of using QVERIFY here, which would leave
            // only this function and skip the closing step below. If any of the three conditions
            // fails, the dialog still closes and the check after the click reports it.
            Vista_Modal = QApplication::activeModalWidget() == Banco.Acerca.get() &&
                          Banco.Texto("Muestra1") == Autor &&
                          Banco.Acerca->geometry().center() == Pantalla.center();
            if (Con_Escape) {
                QTest::keyClick(Banco.Acerca.get(), Qt::Key_Escape);
            } else {
                QTest::mouseClick(Banco.Control<TBoton_Forma>("Boton_Flecha"), Qt::LeftButton);
            }
        });
        QTest::mouseClick(Forma.findChild<TBoton_Forma*>(QStringLiteral("fcShapeBtn4")),
                          Qt::LeftButton);
        QVERIFY(Vista_Modal);
        QVERIFY(!Banco.Acerca->isVisible());
        Forma.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Forma));
        // The test proves that something does not happen, so it must allow time for it: a second
        // start would put the counter back at 1.
        QTest::qWait(600);
        QCOMPARE(Contador->text(), QStringLiteral("2.000 / 21"));
        QCOMPARE(Forma.findChild<QTableView*>(QStringLiteral("AdvStringGrid1"))
                     ->model()
                     ->index(0, 0)
                     .data()
                     .toString(),
                 QStringLiteral("210"));
    }
};

// Both Q_OBJECT classes are defined in this .cpp, so the generated .moc has to be included after
// them; without it their meta-object code would be missing.
PRUEBA_VENTANAS(TPrueba_Acerca)
#include "Prueba_Acerca.moc"
