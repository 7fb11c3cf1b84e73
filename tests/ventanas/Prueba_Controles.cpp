// Nuestros controles sueltos: botón de forma, caja de incremento, panel, modelo y pintado de
// la rejilla, cuadros de mensaje y la guardia de excepciones.
#include "Aspecto.h"
#include "Ayuda_Pruebas.h"
#include "Boton_Forma.h"
#include "Caja_Incremento.h"
#include "Cuadros.h"
#include "Dibujo.h"
#include "Guardia.h"
#include "Letras_Sistema.h"
#include "Modelo_Rejilla.h"
#include "Panel.h"
#include "Rejilla.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// Una celda tal como la pintaría el dibujo de texto general de Qt, a la escala dada: el fondo,
// y el texto a 2 píxeles del borde (ninguno abajo), arriba, en una línea y recortado a la celda.
QImage Celda_Esperada(QSize Tamano, qreal Escala, const QColor& Fondo, const QFont& Fuente,
                      const QColor& Color, Qt::Alignment Alineacion, const QString& Texto) {
    // The image is created in real pixels and then given its scale, so the painter works in
    // logical coordinates: a cell of 60 × 17 at scale 2 has 120 × 34 pixels. RGB32 is also the
    // format to which the grabbed grid is converted.
    QImage Imagen(Tamano * Escala, QImage::Format_RGB32);
    Imagen.setDevicePixelRatio(Escala);
    Imagen.fill(Fondo);
    QPainter Pintor(&Imagen);
    Pintor.setFont(Fuente);
    Pintor.setPen(Color);
    // The vertical position is fixed to the top here, so callers pass only the horizontal
    // alignment. Without a flag that disables clipping, drawText cuts a long text at the reduced
    // rectangle.
    Pintor.drawText(QRect(QPoint(), Tamano).adjusted(2, 2, -2, 0),
                    static_cast<int>(Alineacion | Qt::AlignTop) | Qt::TextSingleLine, Texto);
    return Imagen;
}

// Deja en la caja, con el foco en ella, el texto que teclea una persona.
void Teclear(TCaja_Incremento* Caja, const QString& Texto) {
    // The text goes in as keystrokes and not through a setter, so the box can reject characters as
    // it does with a person. Selecting and deleting first removes the initial value; an empty
    // Texto then leaves the box empty.
    Caja->setFocus(Qt::TabFocusReason);
    Caja->selectAll();
    QTest::keyClick(Caja, Qt::Key_Backspace);
    QTest::keyClicks(Caja, Texto);
}

} // namespace

// Windows are built inside each test, so focus, text and button state start afresh in every data
// row.
class TPrueba_Controles final : public QObject {
    Q_OBJECT

    // Una ventana con una caja de texto, un botón de forma y una caja de incremento.
    struct TBanco {
        // Ventana has to be declared first: the initialisers below use its address as parent, and
        // its destructor deletes the three controls.
        QWidget Ventana;
        QLineEdit* Texto = new QLineEdit(&Ventana);
        TBoton_Forma* Boton = new TBoton_Forma(&Ventana, QStringLiteral("Boton"));
        TCaja_Incremento* Caja = new TCaja_Incremento(&Ventana, QStringLiteral("Caja"));

        TBanco() {
            auto* Columna = new QVBoxLayout(&Ventana);
            Columna->addWidget(Texto);
            // The fixed size is what gives meaning to the coordinates in the tests: (56, 24) is
            // the last pixel and x = 80 is outside.
            Boton->setFixedSize(57, 25);
            Columna->addWidget(Boton);
            Columna->addWidget(Caja);
            Ventana.show();
            // A focus widget exists only in an active window, so the focus tests would fail at
            // random without this wait.
            QVERIFY(QTest::qWaitForWindowActive(&Ventana));
        }
    };

private slots:
    void Boton_Cuenta_Clic_Izquierdo_Dentro_data() {
        QTest::addColumn<Qt::MouseButton>("Boton_Raton");
        QTest::addColumn<QPoint>("Suelta");
        QTest::addColumn<int>("Clics");
        QTest::newRow("izquierdo, suelta dentro") << Qt::LeftButton << QPoint(20, 10) << 1;
        // The button is 57 pixels wide, so a release at x = 80 falls outside; the press is at (10,
        // 10), inside, in all three rows.
        QTest::newRow("izquierdo, suelta fuera") << Qt::LeftButton << QPoint(80, 10) << 0;
        QTest::newRow("derecho, suelta dentro") << Qt::RightButton << QPoint(20, 10) << 0;
    }

    void Boton_Cuenta_Clic_Izquierdo_Dentro() {
        QFETCH(Qt::MouseButton, Boton_Raton);
        QFETCH(QPoint, Suelta);
        QFETCH(int, Clics);
        TBanco Banco;
        QSignalSpy Pulsado(Banco.Boton, &QAbstractButton::clicked);
        QTest::mousePress(Banco.Boton, Boton_Raton, {}, QPoint(10, 10));
        QTest::mouseRelease(Banco.Boton, Boton_Raton, {}, Suelta);
        QCOMPARE(Pulsado.count(), Clics);
    }

    void Boton_Nunca_Toma_El_Foco() {
        TBanco Banco;
        // The focus is put in the text box beforehand, so that the click has something to take
        // away; with no focused control the check would prove nothing.
        Banco.Texto->setFocus();
        QTest::mouseClick(Banco.Boton, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Banco.Texto);
        QCOMPARE(Banco.Boton->cursor().shape(), Qt::PointingHandCursor);
    }

    // Borde claro arriba a la izquierda y oscuro abajo a la derecha; al revés mientras está
    // pulsado. La cara lleva el color que se le da.
    void Boton_Pinta_Relieve_Y_Cara() {
        TBanco Banco;
        const QPalette& Colores = Banco.Boton->palette();
        // Only the face changes colour: the border is still compared with the palette's light and
        // shadow colours.
        Banco.Boton->Poner_Color(QColor(10, 200, 30));
        QImage Arriba = Banco.Boton->grab().toImage();
        QCOMPARE(Arriba.pixel(0, 0), Colores.color(QPalette::Light).rgb());
        QCOMPARE(Arriba.pixel(56, 24), Colores.color(QPalette::Shadow).rgb());
        QCOMPARE(Arriba.pixel(5, 12), qRgb(10, 200, 30));

        // setDown changes the appearance without a mouse press, so the button stays sunken while
        // it is grabbed and emits no click.
        Banco.Boton->setDown(true);
        QImage Abajo = Banco.Boton->grab().toImage();
        QCOMPARE(Abajo.pixel(0, 0), Colores.color(QPalette::Shadow).rgb());
        QCOMPARE(Abajo.pixel(56, 24), Colores.color(QPalette::Light).rgb());
    }

    // El borde son dos líneas de pluma de 1 por lado, claras arriba y a la izquierda y oscuras
    // abajo y a la derecha (al revés mientras está pulsado), píxel a píxel (también a escala
    // doble: ventanas.prueba_controles_x2).
    void Boton_Pinta_Borde_De_Dos_Lineas_data() {
        QTest::addColumn<QSize>("Tamano");
        QTest::addColumn<bool>("Pulsado");
        QTest::newRow("columna") << QSize(40, 57) << false;
        QTest::newRow("columna pulsado") << QSize(40, 57) << true;
        QTest::newRow("barra") << QSize(57, 25) << false;
    }

    void Boton_Pinta_Borde_De_Dos_Lineas() {
        QFETCH(QSize, Tamano);
        QFETCH(bool, Pulsado);
        // The button has no parent and is never shown; grab() paints it into an image all the
        // same, at the size set by resize.
        TBoton_Forma Boton(nullptr, QStringLiteral("Boton"));
        Boton.resize(Tamano);
        Boton.setDown(Pulsado);
        const QImage Pintada = Boton.grab().toImage();

        // Size, format and scale are copied from the grabbed image, so that a difference between
        // the two can only come from the pixels. The scale also lets the painter use logical
        // coordinates at double resolution.
        QImage Esperada(Pintada.size(), Pintada.format());
        Esperada.setDevicePixelRatio(Pintada.devicePixelRatio());
        QPainter Pintor(&Esperada);
        const QPalette& Colores = Boton.palette();
        // A new QImage has undefined contents, so the whole face is filled before the lines are
        // drawn.
        Pintor.fillRect(Boton.rect(), Colores.color(QPalette::Button));
        // In both arrays index 0 is the outer line and index 1 the inner one. Pressing swaps the
        // pairs: Light and Midlight go to the bottom right, Shadow and Dark to the top left.
        const QColor Arriba[] = {Colores.color(Pulsado ? QPalette::Shadow : QPalette::Light),
                                 Colores.color(Pulsado ? QPalette::Dark : QPalette::Midlight)};
        const QColor Abajo[] = {Colores.color(Pulsado ? QPalette::Light : QPalette::Shadow),
                                Colores.color(Pulsado ? QPalette::Midlight : QPalette::Dark)};
        for (int Linea = 0; Linea < 2; ++Linea) {
            // The second turn shrinks the rectangle by one pixel per side: for 40 × 57 it runs
            // from (1, 1) to (38, 55).
            const QRect R = Boton.rect().adjusted(Linea, Linea, -Linea, -Linea);
            Pintor.setPen(Arriba[Linea]);
            // The top and left lines end one pixel early, so the top right and bottom left corners
            // belong to the lines of the other pair. In the 40-pixel button the outer top line
            // goes from x = 0 to 38, and x = 39 is part of the right one.
            Pintor.drawLine(R.topLeft(), R.topRight() - QPoint(1, 0));
            Pintor.drawLine(R.topLeft(), R.bottomLeft() - QPoint(0, 1));
            Pintor.setPen(Abajo[Linea]);
            Pintor.drawLine(R.bottomLeft(), R.bottomRight());
            Pintor.drawLine(R.topRight(), R.bottomRight());
        }
        // The painter has to finish before the image is compared, since until then it is still a
        // device being painted.
        Pintor.end();
        QCOMPARE(Pintada, Esperada);
    }

    // Un "&" del título se muestra: no es un atajo de teclado.
    void Boton_Titulo_Con_Ampersand() {
        TBanco Banco;
        Banco.Boton->Poner_Titulo(QStringLiteral("A&B"));
        // Qt takes a single "&" before a letter as a shortcut, here Alt+B. An empty mnemonic shows
        // that the stored text has it escaped, and the key press below confirms it in the running
        // window.
        QVERIFY(QKeySequence::mnemonic(Banco.Boton->text()).isEmpty());
        QSignalSpy Pulsado(Banco.Boton, &QAbstractButton::clicked);
        QTest::keyClick(&Banco.Ventana, Qt::Key_B, Qt::AltModifier);
        QTest::qWait(200); // un atajo pulsa el botón con un retardo
        QCOMPARE(Pulsado.count(), 0);
    }

    // Cada dibujo de los recursos a cada escala: su tamaño lógico es el propio, tiene tantos
    // píxeles como pide la escala, y a 1× y 2× son los PNG dibujados para ellas, sin reescalar.
    void Dibujos_A_Cada_Escala_data() {
        QTest::addColumn<QString>("Recurso");
        QTest::addColumn<QSize>("Logico");
        const char* Glifos[] = {"primera",         "pagina_atras", "ficha_atras", "ficha_adelante",
                                "pagina_adelante", "ultima",       "puerta",      "flecha_derecha"};
        for (const char* Glifo : Glifos) {
            QTest::newRow(Glifo) << QStringLiteral(":/glifos/%1").arg(QLatin1String(Glifo))
                                 << QSize(32, 32);
        }
        QTest::newRow("cedula_lupa") << QStringLiteral(":/imagenes/cedula_lupa") << QSize(117, 126);
    }

    void Dibujos_A_Cada_Escala() {
        QFETCH(QString, Recurso);
        QFETCH(QSize, Logico);
        for (const qreal Escala : {1.0, 1.25, 2.0, 3.0}) {
            const QPixmap Dibujo = Cargar_Dibujo(Recurso, Escala);
            QCOMPARE(Dibujo.devicePixelRatio(), Escala);
            // At 1.25 the 117 × 126 drawing needs 146.25 × 157.5 pixels, which rounds to 146 ×
            // 158. Dividing back gives a logical size of 116.8 × 126.4, hence the tolerance of
            // less than one pixel below.
            QCOMPARE(Dibujo.size(), (QSizeF(Logico) * Escala).toSize());
            // A escala fraccionaria, el tamaño lógico sale redondeado a píxeles enteros.
            const QSizeF Diferencia = Dibujo.deviceIndependentSize() - QSizeF(Logico);
            QVERIFY(qAbs(Diferencia.width()) < 1 && qAbs(Diferencia.height()) < 1);
        }
        // Both sides are converted to ARGB32 because images in different formats do not compare as
        // equal even when they look the same.
        const auto Png = [&](const char* Sufijo) {
            return QImage(Recurso + QLatin1String(Sufijo)).convertToFormat(QImage::Format_ARGB32);
        };
        const QImage Simple =
            Cargar_Dibujo(Recurso, 1).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage Doble =
            Cargar_Dibujo(Recurso, 2).toImage().convertToFormat(QImage::Format_ARGB32);
        // A resource that cannot be found gives a null image, and two null images are equal, so
        // the comparisons below could pass without any drawing.
        QVERIFY(!Png(".png").isNull());
        QCOMPARE(Simple, Png(".png"));
        QCOMPARE(Doble, Png("@2x.png"));
        QCOMPARE(Png("@2x.png").size(), Logico * 2);
    }

    void Caja_Se_Lee_Como_Esta_Escrita_data() {
        QTest::addColumn<QString>("Tecleado");
        // Guardado is the text left after typing, Leido the integer read from it, and
        // Texto_Tras_Salir the text once the focus moves to another control.
        QTest::addColumn<QString>("Guardado");
        QTest::addColumn<int>("Leido");
        QTest::addColumn<QString>("Texto_Tras_Salir");
        QTest::newRow("dentro del intervalo") << "50"
                                              << "50" << 50 << "50";
        // Reading does not correct: 0 is returned as 0. Only leaving the box brings the text into
        // 1 … 100000, here to 1.
        QTest::newRow("cero") << "0"
                              << "0" << 0 << "1";
        QTest::newRow("negativo") << "-7"
                                  << "-7" << -7 << "1";
        QTest::newRow("sobre el máximo") << "250000"
                                         << "250000" << 250000 << "100000";
        QTest::newRow("ceros delante") << "0050"
                                       << "0050" << 50 << "50";
        // What is not an integer reads as 1, but its text is not replaced on leaving: the empty
        // box, the lone sign, "1-2" and the number that does not fit all stay as typed.
        QTest::newRow("vacía") << ""
                               << "" << 1 << "";
        QTest::newRow("solo el signo") << "-"
                                       << "-" << 1 << "-";
        QTest::newRow("signo en medio") << "1-2"
                                        << "1-2" << 1 << "1-2";
        // The "e" is refused as it is typed and the other keys go in, so "1e3" leaves 13 and not
        // 1000.
        QTest::newRow("letras rechazadas") << "1e3"
                                           << "13" << 13 << "13";
        // 99999999999 is greater than 2147483647, so it is treated as text without a valid integer
        // and not as a value above the maximum: it reads as 1 and is not cut to 100000.
        QTest::newRow("no cabe en 32 bits") << "99999999999"
                                            << "99999999999" << 1 << "99999999999";
        // The smallest int does fit, so it is read exactly and corrected to 1 on leaving. It is
        // written as a subtraction because the literal 2147483648 does not fit in an int.
        QTest::newRow("mínimo de 32 bits") << "-2147483648"
                                           << "-2147483648" << (-2147483647 - 1) << "1";
    }

    void Caja_Se_Lee_Como_Esta_Escrita() {
        QFETCH(QString, Tecleado);
        QFETCH(QString, Guardado);
        QFETCH(int, Leido);
        QFETCH(QString, Texto_Tras_Salir);
        TBanco Banco;
        Teclear(Banco.Caja, Tecleado);
        QCOMPARE(Banco.Caja->text(), Guardado);
        QCOMPARE(Banco.Caja->Valor_Escrito(), Leido);
        // Enter must not act as leaving the box: an entry of 250000 still reads 250000 afterwards
        // and becomes 100000 only when the focus moves.
        QTest::keyClick(Banco.Caja, Qt::Key_Return);
        QCOMPARE(Banco.Caja->Valor_Escrito(), Leido);

        Banco.Texto->setFocus(Qt::TabFocusReason);
        QCOMPARE(Banco.Caja->text(), Texto_Tras_Salir);
    }

    // Otra ventana que se activa, o un cuadro de mensaje, no corrigen lo escrito: al volver a la
    // ventana, la caja sigue igual hasta que el foco pasa a otro control.
    void Caja_No_Corrige_Al_Dejar_La_Ventana_data() {
        QTest::addColumn<bool>("Con_Cuadro");
        QTest::addColumn<QString>("Tecleado");
        QTest::addColumn<QString>("Texto_Tras_Salir");
        QTest::newRow("otra ventana, cero") << false << "0"
                                            << "1";
        QTest::newRow("otra ventana, sobre el máximo") << false << "100001"
                                                       << "100000";
        QTest::newRow("cuadro de mensaje, cero") << true << "0"
                                                 << "1";
        QTest::newRow("cuadro de mensaje, negativo") << true << "-5"
                                                     << "1";
    }

    void Caja_No_Corrige_Al_Dejar_La_Ventana() {
        QFETCH(bool, Con_Cuadro);
        QFETCH(QString, Tecleado);
        QFETCH(QString, Texto_Tras_Salir);
        TBanco Banco;
        Teclear(Banco.Caja, Tecleado);
        if (Con_Cuadro) {
            // The helper is created before the box appears, and Esperar(1) must confirm that one
            // box was attended to before the test goes back to the window.
            TContestador Contestador;
            Mostrar_Mensaje(&Banco.Ventana, QStringLiteral("Aviso"));
            QVERIFY(Contestador.Esperar(1));
        } else {
            // The second window lives only in this block and is destroyed before the first is
            // activated again. While it is active the box has lost the focus, yet its text must
            // not change.
            QWidget Otra;
            Otra.show();
            Otra.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&Otra));
            QVERIFY(!Banco.Caja->hasFocus());
            QCOMPARE(Banco.Caja->text(), Tecleado);
        }
        Banco.Ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Banco.Ventana));
        QCOMPARE(Banco.Caja->text(), Tecleado);
        // The value is compared with the plain conversion of what was typed, so 100001 must still
        // be read as 100001 and not as the maximum.
        QCOMPARE(Banco.Caja->Valor_Escrito(), Tecleado.toInt());

        // Only this change of focus, inside the same window, triggers the correction. It uses the
        // mouse reason, where the previous test uses the tab key, so both ways of leaving are
        // covered.
        Banco.Texto->setFocus(Qt::MouseFocusReason);
        QCOMPARE(Banco.Caja->text(), Texto_Tras_Salir);
    }

    // Las flechas parten del entero escrito (1 si no lo es) y dejan el resultado en 1 … 100000,
    // seleccionado para teclear encima; en un tope, la flecha que saldría de él no hace nada.
    void Caja_Flechas_Dentro_Del_Intervalo_data() {
        QTest::addColumn<QString>("Tecleado");
        QTest::addColumn<Qt::Key>("Tecla");
        QTest::addColumn<int>("Final");
        // Paso says whether the key acted. It is false only at a limit when the arrow points
        // outwards; the text alone could not tell that from a step that ends on the same number.
        QTest::addColumn<bool>("Paso");
        QTest::newRow("sube") << "20" << Qt::Key_Up << 21 << true;
        QTest::newRow("baja") << "20" << Qt::Key_Down << 19 << true;
        QTest::newRow("tope arriba") << "100000" << Qt::Key_Up << 100000 << false;
        QTest::newRow("tope arriba baja") << "100000" << Qt::Key_Down << 99999 << true;
        QTest::newRow("tope abajo") << "1" << Qt::Key_Down << 1 << false;
        QTest::newRow("tope abajo sube") << "1" << Qt::Key_Up << 2 << true;
        // The step is added first and the result limited afterwards: 0 + 1 = 1, −5 + 1 = −4
        // becomes 1, 100001 − 1 = 100000, and 250000 − 1 = 249999 becomes 100000.
        QTest::newRow("cero sube") << "0" << Qt::Key_Up << 1 << true;
        QTest::newRow("negativo sube") << "-5" << Qt::Key_Up << 1 << true;
        QTest::newRow("negativo baja") << "-5" << Qt::Key_Down << 1 << true;
        QTest::newRow("sobre el máximo baja") << "100001" << Qt::Key_Down << 100000 << true;
        QTest::newRow("muy por encima baja") << "250000" << Qt::Key_Down << 100000 << true;
        // With no valid integer the step starts from 1, so both the empty box and the number that
        // does not fit go up to 2.
        QTest::newRow("vacía sube") << "" << Qt::Key_Up << 2 << true;
        QTest::newRow("no cabe sube") << "99999999999" << Qt::Key_Up << 2 << true;
        // A page step that would go past a limit stops on it and still counts as a step, so the
        // result ends up selected.
        QTest::newRow("página arriba") << "99995" << Qt::Key_PageUp << 100000 << true;
        QTest::newRow("página abajo desde cero") << "0" << Qt::Key_PageDown << 1 << true;
    }

    void Caja_Flechas_Dentro_Del_Intervalo() {
        QFETCH(QString, Tecleado);
        QFETCH(Qt::Key, Tecla);
        QFETCH(int, Final);
        QFETCH(bool, Paso);
        TBanco Banco;
        Teclear(Banco.Caja, Tecleado);
        QTest::keyClick(Banco.Caja, Tecla);
        QCOMPARE(Banco.Caja->Valor_Escrito(), Final);
        QCOMPARE(Banco.Caja->text(), QString::number(Final));
        const auto* Editor = Banco.Caja->findChild<QLineEdit*>();
        // Typing leaves the cursor at the end with nothing selected, so an empty selection shows
        // that the key did nothing, and a full one that the next digit will replace the number.
        QCOMPARE(Editor->selectedText(), Paso ? QString::number(Final) : QString());
    }

    // El panel pinta los mismos píxeles que un QFrame con el mismo marco: el bisel elevado de
    // nuestros paneles, grande o diminuto, el hundido que se les pone en "Acerca de" y cualquier
    // otro (también a escala doble: ventanas.prueba_controles_x2).
    void Panel_Pinta_Como_QFrame_data() {
        QTest::addColumn<int>("Marco");
        QTest::addColumn<QSize>("Tamano");
        const int Elevado = QFrame::Panel | QFrame::Raised;
        QTest::newRow("barra elevada") << Elevado << QSize(652, 41);
        QTest::newRow("elevado pequeño") << Elevado << QSize(4, 4);
        // At 3 × 2 the opposite edges of the frame touch or overlap, so the order in which the
        // lines are drawn becomes visible.
        QTest::newRow("elevado diminuto") << Elevado << QSize(3, 2);
        QTest::newRow("hundido") << int(QFrame::Panel | QFrame::Sunken) << QSize(280, 17);
        QTest::newRow("caja") << int(QFrame::Box | QFrame::Sunken) << QSize(30, 20);
        QTest::newRow("sin marco") << int(QFrame::NoFrame) << QSize(40, 30);
    }

    void Panel_Pinta_Como_QFrame() {
        QFETCH(int, Marco);
        QFETCH(QSize, Tamano);
        const bool Elevado = Marco == (QFrame::Panel | QFrame::Raised);
        // The raised frame comes from the panel's own constructor option. The others start with no
        // bevel and receive their style through setFrameStyle, so both ways of setting a frame are
        // compared.
        TPanel Panel(nullptr, QStringLiteral("Panel"),
                     Elevado ? TPanel::TBisel::Elevado : TPanel::TBisel::Ninguno);
        if (!Elevado) {
            Panel.setFrameStyle(Marco); // como los marcos de los enlaces de "Acerca de"
        }
        QFrame Referencia;
        Referencia.setFrameStyle(Marco);
        // Both frames get the same line width and size in one loop, leaving the painting itself as
        // the only possible difference.
        for (QFrame* Cuadro : {static_cast<QFrame*>(&Panel), &Referencia}) {
            Cuadro->setLineWidth(1);
            Cuadro->resize(Tamano);
        }
        QCOMPARE(Panel.grab().toImage(), Referencia.grab().toImage());
    }

    // Los cambios no avisan a la vista hasta Publicar, que avisa una vez por lo tocado.
    void Modelo_Publica_Una_Vez() {
        TModelo_Rejilla Modelo(nullptr);
        QSignalSpy Datos(&Modelo, &QAbstractItemModel::dataChanged);
        QSignalSpy Cabecera(&Modelo, &QAbstractItemModel::headerDataChanged);
        // The setters take column and row, and row 0 is the header, so body row 7 is model row 6.
        // The three changes touch rows 7, 3 and 5.
        Modelo.Poner_Texto(2, 7, QStringLiteral("siete"));
        Modelo.Poner_Color(0, 3, QColor(0, 0, 255));
        Modelo.Limpiar_Filas(5, 5);
        QCOMPARE(Datos.count(), 0);

        Modelo.Publicar();
        QCOMPARE(Datos.count(), 1);
        // The single notice covers from the lowest to the highest touched row and all columns:
        // rows 3 to 7 become model rows 2 to 6, including rows 4 and 6, which nobody changed.
        QCOMPARE(Datos[0][0].toModelIndex(), Modelo.index(2, 0));
        QCOMPARE(Datos[0][1].toModelIndex(), Modelo.index(6, Columnas - 1));
        QCOMPARE(Cabecera.count(), 0);

        // Row 0 goes to the header, so it is announced with headerDataChanged and the count of
        // dataChanged stays at 1. The second Publicar finds nothing pending and must stay silent.
        Modelo.Poner_Texto(1, 0, QStringLiteral("Código"));
        Modelo.Publicar();
        Modelo.Publicar();
        QCOMPARE(Datos.count(), 1);
        QCOMPARE(Cabecera.count(), 1);
        QCOMPARE(Modelo.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Código"));
    }

    // Limpiar deja las celdas vacías, a la izquierda y arriba, sin color ni negrita.
    void Modelo_Limpiar_Quita_Aspecto() {
        TModelo_Rejilla Modelo(nullptr);
        Modelo.Poner_Texto(0, 1, QStringLiteral("10"));
        Modelo.Poner_Alineacion(0, 1, Qt::AlignRight);
        Modelo.Poner_Color(0, 1, QColor(0, 0, 255));
        Modelo.Poner_Negrita(0, 1, true);
        // Grid row 1 is model row 0. The index is read directly from the model without Publicar,
        // which only governs when the views are told.
        const QModelIndex Celda = Modelo.index(0, 0);
        // The setter receives only the horizontal part; the model adds the top alignment itself,
        // also to a cleared cell.
        QCOMPARE(Celda.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignTop));
        QCOMPARE(Celda.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
        QVERIFY(Celda.data(Qt::FontRole).value<QFont>().bold());

        Modelo.Limpiar_Filas(1, Filas_Con_Cabecera - 1);
        QCOMPARE(Celda.data().toString(), QString());
        QCOMPARE(Celda.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignTop));
        // An invalid value, and not a default colour or font, leaves the view free to use its own,
        // so a cleared cell follows the palette.
        QVERIFY(!Celda.data(Qt::ForegroundRole).isValid());
        QVERIFY(!Celda.data(Qt::FontRole).isValid());
        QVERIFY(!(Modelo.flags(Celda) & Qt::ItemIsEditable));
        // Valid columns end at Columnas − 1 and valid rows at Filas_Con_Cabecera − 1. Both calls
        // go one past the end, the second with only its last row outside, and must throw instead
        // of writing.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Modelo.Poner_Texto(Columnas, 1, QString()));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 Modelo.Limpiar_Filas(Filas_Con_Cabecera - 1, Filas_Con_Cabecera));
    }

    // Cada celda se pinta igual que con el dibujo de texto general de Qt, con su letra, color y
    // alineación, y nada de una celda pasa a la siguiente: la negrita y el azul de la primera
    // columna no tiñen la segunda, ni la selección las de otra fila. También a escala doble.
    void Rejilla_Pinta_Cada_Celda_Como_Qt() {
        const QFont Letra = Fuente_Rejilla(8);
        QFont Negrita = Letra;
        Negrita.setBold(true);
        TRejilla Rejilla(nullptr, QStringLiteral("Rejilla"), Letra);
        Rejilla.resize(420, 140);
        Rejilla.show();
        // The selection colours can differ between an active and an inactive window, so the grid
        // has to be active before it is painted and its palette read.
        QVERIFY(QTest::qWaitForWindowActive(&Rejilla));
        struct TCaso {
            int Columna, Fila;
            const char* Texto;
            Qt::Alignment Alineacion;
            QColor Color;
            bool Negrita;
        };
        const QColor Azul(0, 0, 255);
        // An invalid QColor means the default text colour. The rows mix neighbours with and
        // without bold and colour, and one text too long for its cell, to expose anything that
        // carries over or spills into the next cell.
        const TCaso Casos[] = {
            {0, 1, "20.500.558", Qt::AlignRight, Azul, true},
            {1, 1, "16-20-99", Qt::AlignHCenter, QColor(), false},
            {2, 1, "Ñandú", Qt::AlignLeft, QColor(), false},
            {3, 1, "Un nombre que no cabe en la celda", Qt::AlignLeft, QColor(), false},
            {0, 2, "20.500.564", Qt::AlignRight, Azul, true},
            {1, 2, "19-45-93", Qt::AlignHCenter, QColor(), false},
            {3, 2, "Villa Ñoro de la Sierra alta", Qt::AlignLeft, QColor(), true},
            {0, 3, "9", Qt::AlignRight, QColor(128, 0, 0), false},
            {2, 3, "Fin", Qt::AlignLeft, QColor(), false},
        };
        TModelo_Rejilla& Modelo = Rejilla.Modelo();
        for (const TCaso& Caso : Casos) {
            Modelo.Poner_Texto(Caso.Columna, Caso.Fila, QString::fromUtf8(Caso.Texto));
            Modelo.Poner_Alineacion(Caso.Columna, Caso.Fila, Caso.Alineacion);
            Modelo.Poner_Color(Caso.Columna, Caso.Fila, Caso.Color);
            Modelo.Poner_Negrita(Caso.Columna, Caso.Fila, Caso.Negrita);
        }
        // The changes are published before selecting and grabbing, so the view knows about all the
        // cells when it paints.
        Modelo.Publicar();
        Rejilla.selectRow(1); // la fila 2 de la rejilla

        const QImage Pintada =
            Rejilla.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPalette Colores = Rejilla.palette();
        const qreal Escala = Rejilla.devicePixelRatio();
        for (const TCaso& Caso : Casos) {
            const QRect Lugar = Rejilla.visualRect(Modelo.index(Caso.Fila - 1, Caso.Columna));
            // visualRect is in logical pixels and the image in real ones, so position and size are
            // multiplied by the scale: a cell at (10, 20) is cut from (20, 40) at double scale.
            const QImage Celda =
                Pintada.copy(QRect(Lugar.topLeft() * Escala, Lugar.size() * Escala));
            const bool Seleccionada = Caso.Fila == 2;
            const QColor Fondo = Colores.color(Seleccionada ? QPalette::Highlight : QPalette::Base);
            // The selection takes precedence over the cell's own colour, and that over the
            // palette's text colour: the blue number in row 2 is expected in HighlightedText,
            // while its bold remains.
            const QColor Color = Seleccionada           ? Colores.color(QPalette::HighlightedText)
                                 : Caso.Color.isValid() ? Caso.Color
                                                        : Colores.color(QPalette::Text);
            const QImage Esperada =
                Celda_Esperada(Lugar.size(), Escala, Fondo, Caso.Negrita ? Negrita : Letra, Color,
                               Caso.Alineacion, QString::fromUtf8(Caso.Texto));
            QVERIFY2(Celda == Esperada, Caso.Texto);
        }
    }

    // La fila fija: la línea derecha de cada sección y la de abajo, plateadas como las del cuerpo.
    void Rejilla_Cabecera_Con_Lineas_Plateadas() {
        TRejilla Rejilla(nullptr, QStringLiteral("Rejilla"), Fuente_Rejilla(8));
        Rejilla.resize(420, 140);
        // One column gets a different width, so the lines must follow the real sections and not an
        // even division.
        Rejilla.Poner_Ancho(1, 40);
        Rejilla.show();
        QVERIFY(QTest::qWaitForWindowActive(&Rejilla));
        QHeaderView& Cabecera = *Rejilla.horizontalHeader();
        const QImage Pintada = Cabecera.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb Plata = qRgb(192, 192, 192);
        for (int Seccion = 0; Seccion < Cabecera.count(); ++Seccion) {
            // The line occupies the last pixel of the section itself: one that starts at 100 and
            // is 40 wide has it at x = 139, not at 140.
            const int Derecha =
                Cabecera.sectionViewportPosition(Seccion) + Cabecera.sectionSize(Seccion) - 1;
            const int Izquierda = Cabecera.sectionViewportPosition(Seccion);
            for (int Y = 0; Y < Cabecera.height(); ++Y) {
                QCOMPARE(Pintada.pixel(Derecha, Y), Plata);
            }
            for (int X = Izquierda; X <= Derecha; ++X) {
                QCOMPARE(Pintada.pixel(X, Cabecera.height() - 1), Plata);
            }
        }
    }

    void Titulo_De_Ejecutable_data() {
        QTest::addColumn<QString>("Archivo");
        QTest::addColumn<QString>("Titulo");
        QTest::newRow("el programa") << "ConsultaCedulas"
                                     << "Consultacedulas";
        // The extension goes away, the first letter stays as it is and the rest becomes lower
        // case.
        QTest::newRow("con extensión") << "CONSULTA.EXE"
                                       << "Consulta";
        // The name is cut at the first dot, not the last, so "v2" disappears too. The first letter
        // is kept, not capitalised.
        QTest::newRow("primera minúscula") << "consulta.v2.bin"
                                           << "consulta";
        QTest::newRow("acentos") << "ÁRBOL"
                                 << "Árbol";
        // With the dot in first place nothing remains before it, and the title is empty instead of
        // "oculto".
        QTest::newRow("empieza por punto") << ".oculto"
                                           << "";
    }

    void Titulo_De_Ejecutable() {
        QFETCH(QString, Archivo);
        QFETCH(QString, Titulo);
        QCOMPARE(Titulo_De(Archivo), Titulo);
    }

    void Texto_Error_Con_Punto_data() {
        QTest::addColumn<QString>("Texto");
        QTest::addColumn<QString>("Mostrado");
        QTest::newRow("letra") << "File not found"
                               << "File not found.";
        QTest::newRow("cifra") << "I/O error 103"
                               << "I/O error 103.";
        // A final quote already closes the message, like the full stop, the exclamation mark, the
        // parenthesis, the comma, the hyphen and the blank in the rows below: none of them gets a
        // full stop added.
        QTest::newRow("comilla simple") << "'9' is not valid'"
                                        << "'9' is not valid'";
        QTest::newRow("ya tiene punto") << "Fin."
                                        << "Fin.";
        QTest::newRow("exclamación") << "Fin!"
                                     << "Fin!";
        QTest::newRow("paréntesis") << "(x)"
                                    << "(x)";
        QTest::newRow("coma") << "x,"
                              << "x,";
        QTest::newRow("guion") << "x-"
                               << "x-";
        QTest::newRow("blanco") << "x "
                                << "x ";
        // Not every sign closes a message: after a slash the full stop is added, as after a letter
        // or a digit.
        QTest::newRow("barra") << "x/"
                               << "x/.";
        QTest::newRow("no ASCII") << "canción"
                                  << "canción.";
        // There is no last character to look at, so the empty text must come back empty and not as
        // a lone full stop.
        QTest::newRow("vacío") << ""
                               << "";
    }

    void Texto_Error_Con_Punto() {
        QFETCH(QString, Texto);
        QFETCH(QString, Mostrado);
        QCOMPARE(Texto_Error(Texto), Mostrado);
    }

    // Mensaje y error: texto plano tal cual, centrados, un solo botón, el título de la
    // aplicación (el del ejecutable de esta prueba).
    void Cuadros_De_Mensaje_Y_Error() {
        TContestador Contestador;
        // The text carries tags and an "&" on purpose: a rich text box would show bold letters and
        // lose the tags, and the comparison below would then fail.
        const QString Marcado = QStringLiteral("<b>negrita</b> & <i>x</i>");
        Mostrar_Mensaje(nullptr, Marcado);
        Mostrar_Error(nullptr, QStringLiteral("File not found"));
        // Both boxes must have been recorded before Vistos is read by position; the references
        // taken below remain usable because no further box is shown in this test.
        QVERIFY(Contestador.Esperar(2));
        const TCuadro_Visto& Mensaje = Contestador.Vistos()[0];
        const TCuadro_Visto& Error = Contestador.Vistos()[1];
        QCOMPARE(Mensaje.Titulo, QStringLiteral("prueba_controles"));
        QCOMPARE(Mensaje.Texto, Marcado);
        QCOMPARE(Mensaje.Formato, Qt::PlainText);
        QCOMPARE(Mensaje.Icono, QMessageBox::NoIcon);
        QCOMPARE(Mensaje.Botones, 1);
        QVERIFY(Mensaje.Centrado);
        QCOMPARE(Error.Titulo, QStringLiteral("prueba_controles"));
        // The full stop was not in the text passed: the error box adds it by the rule tested in
        // Texto_Error_Con_Punto, while the plain message is left untouched.
        QCOMPARE(Error.Texto, QStringLiteral("File not found."));
        QCOMPARE(Error.Formato, Qt::PlainText);
        QCOMPARE(Error.Icono, QMessageBox::Critical);
        QCOMPARE(Error.Botones, 1);
        // Aceptar sin el icono del estilo; el texto en la letra de las ventanas.
        for (const TCuadro_Visto& Cuadro : Contestador.Vistos()) {
            QVERIFY(!Cuadro.Icono_En_Boton);
            QCOMPARE(Cuadro.Letra_Texto.family(), Fuente_Ventanas(8).family());
            QCOMPARE(Cuadro.Letra_Texto.pixelSize(), Fuente_Ventanas(8).pixelSize());
        }
    }

    // La guardia termina siempre la rutina final antes de mostrar el error, y no deja salir
    // ninguna excepción, sea o no std::exception.
    void Guardia_Muestra_El_Error_Tras_Terminar() {
        TContestador Contestador;
        std::vector<QString> Orden;
        // The body throws, yet the final routine has to run and Guardar must return normally;
        // otherwise "después" would never be added to the list.
        Guardar(
            nullptr, [] { throw std::runtime_error("Read beyond end of file"); },
            [&] { Orden.push_back(QStringLiteral("final")); });
        Orden.push_back(QStringLiteral("después"));
        // An int carries no message and is not a std::exception, so the box shows the generic text
        // instead. The final routine is optional and omitted here.
        Guardar(nullptr, [] { throw 7; });
        Guardar(nullptr, [&] { Orden.push_back(QStringLiteral("sin error")); });
        QVERIFY(Contestador.Esperar(2));
        // Three calls and only two boxes: the body that ends without an exception must not show
        // one.
        QCOMPARE(Contestador.Vistos().size(), std::size_t{2});
        QCOMPARE(Contestador.Vistos()[0].Texto, QStringLiteral("Read beyond end of file."));
        QCOMPARE(Contestador.Vistos()[0].Icono, QMessageBox::Critical);
        QCOMPARE(Contestador.Vistos()[1].Texto, QStringLiteral("Error desconocido."));
        // The list is compared whole, so a final routine that runs late, twice or not at all
        // fails, as does a body that is not executed.
        QCOMPARE(Orden, (std::vector<QString>{QStringLiteral("final"), QStringLiteral("después"),
                                              QStringLiteral("sin error")}));
    }
};

PRUEBA_VENTANAS(TPrueba_Controles)
#include "Prueba_Controles.moc"
