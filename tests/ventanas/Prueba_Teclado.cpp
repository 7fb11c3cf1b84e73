// La ventana principal con el teclado: el atajo que anuncia cada botón hace lo mismo que su
// clic, desde cualquier control con el foco y sin moverlo; Intro sigue sin buscar; Tab recorre
// los controles, la rejilla incluida, y sale de ella.
#include "Ayuda_Pruebas.h"
#include "Boton_Forma.h"
#include "Unidad_Principal.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QShortcut>
#include <QTableView>

namespace {

constexpr int Fichas_Prueba = 2000;

// Las teclas por su nombre en español, como las lee un usuario en la descripción del botón.
const QMap<QString, QKeyCombination> Teclas_Por_Nombre{
    {QStringLiteral("Ctrl+Inicio"), Qt::CTRL | Qt::Key_Home},
    {QStringLiteral("Ctrl+Fin"), Qt::CTRL | Qt::Key_End},
    {QStringLiteral("Ctrl+RePág"), Qt::CTRL | Qt::Key_PageUp},
    {QStringLiteral("Ctrl+AvPág"), Qt::CTRL | Qt::Key_PageDown},
    {QStringLiteral("Ctrl+Flecha arriba"), Qt::CTRL | Qt::Key_Up},
    {QStringLiteral("Ctrl+Flecha abajo"), Qt::CTRL | Qt::Key_Down},
    {QStringLiteral("Ctrl+B"), Qt::CTRL | Qt::Key_B},
    {QStringLiteral("Ctrl+Q"), Qt::CTRL | Qt::Key_Q},
};

const QString Prefijo_Atajo = QStringLiteral("Atajo: ");

// Una carpeta con Fichas_Prueba fichas y la ventana principal arrancada sobre ella.
class TConsulta : public TConsulta_Prueba {
public:
    TConsulta() {
        Escribir_Fichas(Ruta, Fichas_Prueba);
        Escribir_Ubica(Ruta);
        Arrancada = Arrancar();
    }

    QLineEdit* Busqueda() const { return Control<QLineEdit>("Edit3"); }

    // Las teclas del atajo que anuncia el botón a un lector de pantalla.
    QKeyCombination Atajo_De(const char* Boton) const {
        const QString Descripcion = QAccessible::queryAccessibleInterface(Control<QWidget>(Boton))
                                        ->text(QAccessible::Description);
        if (!Descripcion.startsWith(Prefijo_Atajo) ||
            !Teclas_Por_Nombre.contains(Descripcion.mid(Prefijo_Atajo.size()))) {
            qWarning("%s no anuncia un atajo conocido: \"%s\"", Boton, qPrintable(Descripcion));
            return {};
        }
        return Teclas_Por_Nombre.value(Descripcion.mid(Prefijo_Atajo.size()));
    }

    // La página de la cédula 10.000 y, en la caja, otro número aún sin buscar.
    void Situar() const {
        Busqueda()->setText(QStringLiteral("10000"));
        Clic("fcShapeBtn5");
        Busqueda()->setText(QStringLiteral("5000"));
    }

    // Lo que muestra la ventana: la primera cédula y el contador.
    QString Vista() const { return Celda(1, 0) + QLatin1Char('|') + Contador(); }

    bool Arrancada = false;
};

void Pulsar(QWidget* Destino, QKeyCombination Teclas) {
    QTest::keyClick(Destino, Teclas.key(), Teclas.keyboardModifiers());
}

// La tabla de atajos del LEEME, de cada fila: el nombre en español de su primera celda, sin lo
// que va entre paréntesis, y sus teclas, escritas tras " · " (o en el mismo nombre) como las
// escribe Qt en inglés.
QMap<QString, QKeySequence> Atajos_Del_Leeme() {
    QFile Leeme(QStringLiteral(ARCHIVO_LEEME));
    if (!Leeme.open(QIODevice::ReadOnly)) {
        qWarning("no se puede leer %s", ARCHIVO_LEEME);
        return {};
    }
    const QStringList Lineas = QString::fromUtf8(Leeme.readAll()).split(QLatin1Char('\n'));
    QMap<QString, QKeySequence> Atajos;
    bool En_Tabla = false;
    for (const QString& Linea : Lineas) {
        if (Linea.startsWith(QStringLiteral("| Atajo · Shortcut |"))) {
            En_Tabla = true;
            continue;
        }
        if (!En_Tabla || Linea.startsWith(QStringLiteral("|---"))) {
            continue;
        }
        if (!Linea.startsWith(QLatin1Char('|'))) {
            break;
        }
        QString Celda = Linea.section(QLatin1Char('|'), 1, 1).trimmed();
        if (const qsizetype Parentesis = Celda.indexOf(QStringLiteral(" (")); Parentesis >= 0) {
            Celda.truncate(Parentesis);
        }
        const QStringList Partes = Celda.split(QStringLiteral(" · "));
        Atajos.insert(Partes.first(),
                      QKeySequence::fromString(Partes.last(), QKeySequence::PortableText));
    }
    return Atajos;
}

} // namespace

class TPrueba_Teclado final : public QObject {
    Q_OBJECT

private slots:
    void Atajo_Hace_Lo_Del_Clic_data() {
        QTest::addColumn<QString>("Boton");
        QTest::addColumn<QString>("Foco");
        const char* const Botones[] = {"fcShapeBtn5",
                                       "fcButtonGroup2fcShapeBtn1",
                                       "fcButtonGroup2fcShapeBtn2",
                                       "fcButtonGroup2fcShapeBtn3",
                                       "fcButtonGroup2fcShapeBtn4",
                                       "fcButtonGroup2fcShapeBtn5",
                                       "fcButtonGroup2fcShapeBtn6"};
        for (const char* Boton : Botones) {
            for (const char* Foco : {"Edit3", "SpinEdit1", "AdvStringGrid1"}) {
                QTest::addRow("%s desde %s", Boton, Foco) << Boton << Foco;
            }
        }
    }

    // Desde la misma página, el clic en el botón y su atajo dejan la misma vista, distinta de
    // la de partida; el foco y la caja de búsqueda quedan como estaban.
    void Atajo_Hace_Lo_Del_Clic() {
        QFETCH(QString, Boton);
        QFETCH(QString, Foco);
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancada);
        const QByteArray Nombre = Boton.toUtf8();
        const QKeyCombination Atajo = Consulta.Atajo_De(Nombre.constData());
        QVERIFY(Atajo.key() != Qt::Key_unknown);

        Consulta.Situar();
        const QString Partida = Consulta.Vista();
        Consulta.Clic(Nombre.constData());
        const QString Con_Clic = Consulta.Vista();
        QVERIFY(Con_Clic != Partida);

        Consulta.Situar();
        QCOMPARE(Consulta.Vista(), Partida);
        auto* Control = Consulta.Control<QWidget>(Foco.toUtf8().constData());
        Control->setFocus();
        QCOMPARE(QApplication::focusWidget(), Control);
        Pulsar(Control, Atajo);
        QCOMPARE(Consulta.Vista(), Con_Clic);
        QCOMPARE(QApplication::focusWidget(), Control);
        QCOMPARE(Consulta.Busqueda()->text(), QStringLiteral("5000"));
    }

    // Intro, en cualquiera de sus teclas, no busca; el atajo de "Buscar" sí.
    void Intro_No_Busca() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancada);
        QLineEdit* Caja = Consulta.Busqueda();
        QCOMPARE(QApplication::focusWidget(), Caja);
        QTest::keyClicks(Caja, QStringLiteral("12340"));
        QTest::keyClick(Caja, Qt::Key_Return);
        QTest::keyClick(Caja, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(Caja, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(Consulta.Celda(1, 0), QStringLiteral("10"));
        Pulsar(Caja, Consulta.Atajo_De("fcShapeBtn5"));
        QCOMPARE(Consulta.Celda(1, 0), QStringLiteral("12.340"));
        QCOMPARE(Caja->text(), QStringLiteral("12340"));
    }

    // Tab y Mayús+Tab van de control en control, sin pasar por los botones, y salen de la
    // rejilla sin mover su fila actual.
    void Tab_Recorre_Y_Sale_De_La_Rejilla() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancada);
        QTableView* Rejilla = Consulta.Rejilla();
        Rejilla->setFocus();
        Rejilla->setCurrentIndex(Consulta.Modelo()->index(3, 0));
        QStringList Adelante;
        for (int Vez = 0; Vez < 3; ++Vez) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Adelante << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(Adelante, (QStringList{"Edit3", "SpinEdit1", "AdvStringGrid1"}));
        QStringList Atras;
        for (int Vez = 0; Vez < 3; ++Vez) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            Atras << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(Atras, (QStringList{"SpinEdit1", "Edit3", "AdvStringGrid1"}));
        QCOMPARE(Rejilla->currentIndex().row(), 3);
    }

    // Cada botón de orden anuncia un atajo propio; la caja de búsqueda dice cómo buscar.
    void Atajos_Anunciados() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancada);
        QSet<int> Distintos{Consulta.Atajo_De("fcShapeBtn5").toCombined()};
        for (int I = 1; I <= 7; ++I) {
            const QByteArray Boton = "fcButtonGroup2fcShapeBtn" + QByteArray::number(I);
            Distintos.insert(Consulta.Atajo_De(Boton.constData()).toCombined());
        }
        QCOMPARE(Distintos.size(), 8);
        QVERIFY(!Distintos.contains(QKeyCombination().toCombined()));
        QVERIFY(QAccessible::queryAccessibleInterface(Consulta.Busqueda())
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("Ctrl+B")));
    }

    // El LEEME da, con su nombre y sus teclas, cada atajo de la ventana principal y de su
    // rejilla, y ninguno más.
    void El_Leeme_Da_Los_Atajos() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancada);
        QMap<QString, QKeySequence> Atajos;
        for (const QShortcut* Atajo : Consulta.Forma->findChildren<QShortcut*>()) {
            const QByteArray Boton = Atajo->objectName().mid(6).toUtf8();
            QCOMPARE(Atajo->objectName().left(6), QStringLiteral("Atajo_"));
            Atajos.insert(QAccessible::queryAccessibleInterface(Consulta.Control<QWidget>(Boton))
                              ->text(QAccessible::Description)
                              .mid(Prefijo_Atajo.size()),
                          Atajo->key());
        }
        for (const QAction* Accion : Consulta.Rejilla()->actions()) {
            Atajos.insert(Accion->shortcut().toString(QKeySequence::PortableText),
                          Accion->shortcut());
        }
        QVERIFY(!Atajos.isEmpty());
        QCOMPARE(Atajos_Del_Leeme(), Atajos);
    }

    // Con la ventana "Acerca de" abierta, los atajos de la principal no corren.
    void Atajos_Callan_Con_Acerca_Abierta() {
        TConsulta Consulta;
        QVERIFY(Consulta.Arrancada);
        const QString Antes = Consulta.Vista();
        const QKeyCombination Ultima = Consulta.Atajo_De("fcButtonGroup2fcShapeBtn6");
        const QKeyCombination Cerrar = Consulta.Atajo_De("fcButtonGroup2fcShapeBtn7");
        bool Vista_Con_Acerca = false;
        QTimer::singleShot(0, [&] {
            QWidget* Acerca = QApplication::activeModalWidget();
            if (Acerca == nullptr || !QTest::qWaitForWindowActive(Acerca)) {
                return;
            }
            Pulsar(Acerca, Ultima);
            Pulsar(Acerca, Cerrar);
            Vista_Con_Acerca = true;
            QTest::mouseClick(Acerca->findChild<TBoton_Forma*>(QStringLiteral("Boton_Flecha")),
                              Qt::LeftButton);
        });
        Consulta.Clic("fcShapeBtn4");
        QVERIFY(Vista_Con_Acerca);
        QVERIFY(Consulta.Forma->isVisible());
        QCOMPARE(Consulta.Vista(), Antes);
    }
};

PRUEBA_VENTANAS(TPrueba_Teclado)
#include "Prueba_Teclado.moc"
