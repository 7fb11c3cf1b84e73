// Con un tema oscuro del escritorio cada texto de las dos ventanas se lee: los de color fijo
// sobre un fondo que les da al menos 4,5:1, y los del tema sobre el fondo del tema. El contraste
// se mide en capturas de los controles, como lo vería quien los mira.
#include "Aspecto.h"
#include "Ayuda_Pruebas.h"
#include "Boton_Forma.h"
#include "Unidad_Acerca.h"
#include "Unidad_Principal.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTableView>
#include <functional>
#include <span>

namespace {

// Un tema oscuro como los de los escritorios: fondos casi negros, letra gris clara.
QPalette Tema_Oscuro() {
    QPalette Tema(QColor(55, 55, 55), QColor(53, 53, 53));
    Tema.setColor(QPalette::WindowText, QColor(220, 220, 220));
    Tema.setColor(QPalette::Base, QColor(30, 30, 30));
    Tema.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    Tema.setColor(QPalette::Text, QColor(190, 190, 190));
    Tema.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    Tema.setColor(QPalette::Highlight, QColor(42, 130, 218));
    Tema.setColor(QPalette::HighlightedText, Qt::white);
    return Tema;
}

// Un texto en una captura: el color que más se repite es su fondo, y su tinta el que más
// contrasta con él (los bordes suavizados de las letras quedan entre los dos).
struct TMedida {
    QColor Fondo;
    QColor Tinta;
    double Razon = 1;
};

TMedida Medir(const QImage& Imagen) {
    QMap<QRgb, int> Veces;
    for (int Y = 0; Y < Imagen.height(); ++Y) {
        for (int X = 0; X < Imagen.width(); ++X) {
            ++Veces[Imagen.pixel(X, Y) | 0xFF000000u];
        }
    }
    TMedida Medida;
    int Mas_Veces = 0;
    for (auto Color = Veces.cbegin(); Color != Veces.cend(); ++Color) {
        if (Color.value() > Mas_Veces) {
            Mas_Veces = Color.value();
            Medida.Fondo = QColor(Color.key());
        }
    }
    Medida.Tinta = Medida.Fondo;
    for (auto Color = Veces.cbegin(); Color != Veces.cend(); ++Color) {
        const double Razon = Contraste(QColor(Color.key()), Medida.Fondo);
        if (Razon > Medida.Razon) {
            Medida.Razon = Razon;
            Medida.Tinta = QColor(Color.key());
        }
    }
    return Medida;
}

QImage Zona_De(QWidget* Control, const QRect& Zona) {
    return Control->grab(Zona).toImage();
}

// El interior de un control con marco, sin el marco.
QImage Interior(QFrame* Control) {
    return Zona_De(Control, Control->contentsRect());
}

// La parte de la celda del cuerpo donde va su texto: sin las líneas de la rejilla.
QImage Celda(QTableView* Rejilla, int Fila, int Columna) {
    const QRect Zona = Rejilla->visualRect(Rejilla->model()->index(Fila, Columna));
    return Zona_De(Rejilla->viewport(), Zona.adjusted(1, 1, -2, -2));
}

// Un botón de forma sin su borde de dos líneas; sin el glifo, si lo tiene a la derecha.
QImage Cara(TBoton_Forma* Boton, bool Sin_Glifo = false) {
    const int Ancho = Sin_Glifo ? Boton->width() / 2 : Boton->width() - 4;
    return Zona_De(Boton, QRect(2, 2, Ancho, Boton->height() - 4));
}

QLabel* Rotulo(QWidget* Ventana, const QString& Texto) {
    for (QLabel* Etiqueta : Ventana->findChildren<QLabel*>()) {
        if (Etiqueta->text() == Texto) {
            return Etiqueta;
        }
    }
    qFatal("No hay rótulo %s", qPrintable(Texto));
}

// Pasa el ratón por encima del control y, cuando su captura ha cambiado, la devuelve.
QImage Con_Raton_Encima(QWidget* Control, const std::function<QImage()>& Capturar) {
    const QImage Antes = Capturar();
    // Primero se entra en su ventana, como lo haría el ratón.
    QTest::mouseMove(Control->window(), QPoint(1, 1));
    QTest::mouseMove(Control, Control->rect().center());
    QImage Encima;
    const bool Cambio = QTest::qWaitFor([&] {
        Encima = Capturar();
        return Encima != Antes;
    });
    if (!Cambio) {
        qWarning("%s no cambió con el ratón encima", qPrintable(Control->objectName()));
    }
    QTest::mouseMove(Control->window(), QPoint(1, 1));
    return Encima;
}

// Lo que se mide de un texto: su captura, y lo que se espera de ella. Un Fondo_Tema de
// QPalette::NoRole pide solo el contraste; los colores inválidos no se comparan.
struct TTexto_Medido {
    const char* Nombre;
    std::function<QImage()> Capturar;
    QPalette::ColorRole Fondo_Tema = QPalette::NoRole;
    QColor Tinta = {};
    QColor Fondo = {};
};

} // namespace

class TPrueba_Tema_Oscuro final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Tema_Inicial = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(Tema_Inicial); }

    void Cada_Texto_Se_Lee_data() {
        QTest::addColumn<bool>("Oscuro_Al_Crear");
        QTest::addColumn<bool>("Oscuro_En_Marcha");
        QTest::newRow("tema claro") << false << false;
        QTest::newRow("tema oscuro desde el principio") << true << false;
        QTest::newRow("el escritorio pasa a oscuro con las ventanas abiertas") << false << true;
    }

    void Cada_Texto_Se_Lee() {
        QFETCH(bool, Oscuro_Al_Crear);
        QFETCH(bool, Oscuro_En_Marcha);
        if (Oscuro_Al_Crear) {
            QApplication::setPalette(Tema_Oscuro());
        }
        TConsulta_Prueba Consulta;
        Escribir_Fichas(Consulta.Ruta, 2000);
        Escribir_Ubica(Consulta.Ruta);
        QVERIFY(Consulta.Arrancar());
        TForma_Acerca* Acerca = Consulta.Acerca.get();
        Acerca->show();
        QVERIFY(QTest::qWaitForWindowExposed(Acerca));
        if (Oscuro_En_Marcha) {
            QApplication::setPalette(Tema_Oscuro());
        }
        // El tema llega a las ventanas con los eventos.
        const QColor Fondo_Oscuro = Tema_Oscuro().color(QPalette::Base);
        QTRY_COMPARE(Acerca->palette().color(QPalette::Base) == Fondo_Oscuro,
                     Oscuro_Al_Crear || Oscuro_En_Marcha);
        QCOMPARE(Consulta.Forma->palette().color(QPalette::Base) == Fondo_Oscuro,
                 Oscuro_Al_Crear || Oscuro_En_Marcha);
        Guardar_Capturas(QTest::currentDataTag(), *Consulta.Forma, *Acerca);

        TForma_Principal* Principal = Consulta.Forma.get();
        const auto En_Acerca = [Acerca](const char* Nombre) {
            return Acerca->findChild<QWidget*>(QLatin1String(Nombre));
        };
        QTableView* Rejilla = Consulta.Rejilla();
        auto* Edit3 = Consulta.Control<QLineEdit>("Edit3");
        Edit3->setText(QStringLiteral("12345"));
        auto* Buscar = Consulta.Control<TBoton_Forma>("fcShapeBtn5");
        auto* Contador = Consulta.Control<QFrame>("StaticText8");
        auto* Incrementos = Consulta.Control<QWidget>("Label9");
        auto* Cerrar = qobject_cast<TBoton_Forma*>(En_Acerca("Boton_Flecha"));
        auto* Correo = qobject_cast<QLabel*>(En_Acerca("MyMailAddress"));
        auto* Memo = qobject_cast<QPlainTextEdit*>(En_Acerca("Memo1"));
        const QColor Azul(0, 0, 255);
        const QColor Granate(128, 0, 0);

        const TTexto_Medido Textos_Principal[] = {
            {"cédula en azul", [=] { return Celda(Rejilla, 0, 0); }, QPalette::NoRole, Azul},
            {"nombre del estado", [=] { return Celda(Rejilla, 0, 2); }},
            {"contador", [=] { return Interior(Contador); }, QPalette::NoRole, QColor(255, 255, 0),
             Granate},
            {"Incrementos paginación", [=] { return Incrementos->grab().toImage(); },
             QPalette::Window},
            {"caja de búsqueda",
             [=] { return Zona_De(Edit3, Edit3->rect().adjusted(3, 3, -3, -3)); }, QPalette::Base},
            {"Buscar", [=] { return Cara(Buscar); }, QPalette::Button},
            {"Buscar con el ratón encima",
             [=] { return Con_Raton_Encima(Buscar, [=] { return Cara(Buscar); }); },
             QPalette::NoRole,
             {},
             Color_Encima},
        };
        const TTexto_Medido Textos_Acerca[] = {
            {"memo",
             [=] { return Memo->viewport()->grab().toImage(); },
             QPalette::NoRole,
             {},
             QColor(166, 202, 240)},
            {"autor", [=] { return Interior(qobject_cast<QFrame*>(En_Acerca("Muestra1"))); },
             QPalette::NoRole, Qt::black},
            {"código", [=] { return Interior(qobject_cast<QFrame*>(En_Acerca("Muestra2"))); },
             QPalette::NoRole, Qt::black},
            {"rótulo Autor:",
             [=] { return Rotulo(Acerca, QStringLiteral("Autor:"))->grab().toImage(); },
             QPalette::Window},
            {"enlace de correo", [=] { return Correo->grab().toImage(); }, QPalette::NoRole,
             Qt::white, Granate},
            {"enlace de correo con el ratón encima",
             [=] { return Con_Raton_Encima(Correo, [=] { return Correo->grab().toImage(); }); },
             QPalette::NoRole, Azul, Qt::white},
            {"Cerrar con el ratón encima",
             [=] { return Con_Raton_Encima(Cerrar, [=] { return Cara(Cerrar, true); }); },
             QPalette::NoRole,
             {},
             Color_Encima},
        };
        Revisar(Textos_Principal, Principal->palette());
        // Sin pantalla, el ratón va a la primera ventana que haya en su punto: la principal, que
        // queda debajo de la "Acerca de", se esconde.
        Principal->hide();
        Revisar(Textos_Acerca, Acerca->palette());
    }

    // La razón de contraste de WCAG 2 en colores conocidos.
    void Contraste_De_Colores_data() {
        QTest::addColumn<QColor>("Uno");
        QTest::addColumn<QColor>("Otro");
        QTest::addColumn<double>("Razon");
        QTest::newRow("negro y blanco") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("un color consigo mismo") << QColor(128, 0, 0) << QColor(128, 0, 0) << 1.0;
        QTest::newRow("azul sobre blanco") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
        QTest::newRow("el orden no cuenta") << QColor(Qt::white) << QColor(0, 0, 255) << 8.59;
        QTest::newRow("gris 118 sobre blanco, apenas legible")
            << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
        QTest::newRow("amarillo sobre granate")
            << QColor(255, 255, 0) << QColor(128, 0, 0) << 10.20;
    }

    void Contraste_De_Colores() {
        QFETCH(QColor, Uno);
        QFETCH(QColor, Otro);
        QFETCH(double, Razon);
        QVERIFY2(qAbs(Contraste(Uno, Otro) - Razon) < 0.005,
                 qPrintable(QString::number(Contraste(Uno, Otro))));
    }

    // El preferido si se lee; si no, el negro o el blanco, el que más contraste.
    void Color_Legible_Elige() {
        QCOMPARE(Color_Legible(QColor(30, 30, 30), QColor(0, 0, 255)), QColor(Qt::white));
        QCOMPARE(Color_Legible(QColor(255, 255, 240), QColor(0, 0, 255)), QColor(255, 255, 240));
        QCOMPARE(Color_Legible(QColor(220, 220, 220), QColor(56, 176, 222)), QColor(Qt::black));
        QCOMPARE(Color_Legible(QColor(55, 55, 55), QColor(Qt::black)), QColor(Qt::white));
    }

private:
    // Cada texto se lee, con su fondo del tema y los colores que se esperan de él.
    static void Revisar(std::span<const TTexto_Medido> Textos, const QPalette& Tema) {
        for (const TTexto_Medido& Texto : Textos) {
            const TMedida Medida = Medir(Texto.Capturar());
            const QString Visto =
                QStringLiteral("%1: %2 sobre %3, %4:1")
                    .arg(QString::fromUtf8(Texto.Nombre), Medida.Tinta.name(), Medida.Fondo.name())
                    .arg(Medida.Razon, 0, 'f', 2);
            QVERIFY2(Medida.Razon >= Contraste_Legible, qPrintable(Visto));
            if (Texto.Fondo_Tema != QPalette::NoRole) {
                QVERIFY2(Medida.Fondo == Tema.color(Texto.Fondo_Tema), qPrintable(Visto));
            }
            if (Texto.Tinta.isValid()) {
                QVERIFY2(Medida.Tinta == Texto.Tinta, qPrintable(Visto));
            }
            if (Texto.Fondo.isValid()) {
                QVERIFY2(Medida.Fondo == Texto.Fondo, qPrintable(Visto));
            }
        }
    }

    // Con CONSULTA_CAPTURAS, deja allí las dos ventanas como se ven con cada tema.
    static void Guardar_Capturas(const char* Tema, QWidget& Principal, QWidget& Acerca) {
        const QString Carpeta = qEnvironmentVariable("CONSULTA_CAPTURAS");
        if (Carpeta.isEmpty()) {
            return;
        }
        QDir().mkpath(Carpeta);
        const QString Nombre = QString::fromUtf8(Tema).replace(QLatin1Char(' '), QLatin1Char('_'));
        QVERIFY(Principal.grab().save(Carpeta + QStringLiteral("/principal_%1.png").arg(Nombre)));
        QVERIFY(Acerca.grab().save(Carpeta + QStringLiteral("/acerca_%1.png").arg(Nombre)));
    }

    QPalette Tema_Inicial;
};

PRUEBA_VENTANAS(TPrueba_Tema_Oscuro)
#include "Prueba_Tema_Oscuro.moc"
