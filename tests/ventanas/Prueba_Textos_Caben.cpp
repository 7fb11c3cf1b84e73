// Ningún texto de las dos ventanas queda cortado: rótulos, textos estáticos, títulos de los
// botones, la cabecera de la rejilla y el contador, con los datos de demostración en su última
// página (el contador más largo) y la ventana "Acerca de" abierta. Con la letra que dé el
// sistema: en Windows también con la plataforma de ventanas de verdad.
#include "Ayuda_Pruebas.h"
#include "Boton_Forma.h"
#include "Cabecera_Rejilla.h"
#include "Generador_Datos.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Lo que un texto necesita y la caja donde se pinta, en coordenadas de su control.
struct TTexto_Medido {
    QString Donde;
    QString Texto;
    QSize Necesita;
    QRect Caja;
    // El control hermano pintado encima de la tinta del texto, si lo hay.
    QString Tapado_Por;
};

QString Describir(const TTexto_Medido& Medido) {
    return QStringLiteral("%1 \"%2\": necesita %3 × %4, tiene %5 × %6")
        .arg(Medido.Donde, Medido.Texto)
        .arg(Medido.Necesita.width())
        .arg(Medido.Necesita.height())
        .arg(Medido.Caja.width())
        .arg(Medido.Caja.height());
}

// La caja del texto de una etiqueta como la pinta QLabel: el interior del borde menos el
// margen y, con borde y sin sangría propia, media "x" del lado al que se alinea.
QRect Caja_Etiqueta(const QLabel& Etiqueta) {
    const int Margen = Etiqueta.margin();
    QRect Caja = Etiqueta.contentsRect().adjusted(Margen, Margen, -Margen, -Margen);
    int Sangria = Etiqueta.indent();
    if (Sangria < 0 && Etiqueta.frameWidth() > 0) {
        Sangria = Etiqueta.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - Margen;
    }
    if (Sangria > 0) {
        const Qt::Alignment Alineacion = Etiqueta.alignment();
        if (Alineacion & Qt::AlignLeft) {
            Caja.setLeft(Caja.left() + Sangria);
        }
        if (Alineacion & Qt::AlignRight) {
            Caja.setRight(Caja.right() - Sangria);
        }
        if (Alineacion & Qt::AlignTop) {
            Caja.setTop(Caja.top() + Sangria);
        }
        if (Alineacion & Qt::AlignBottom) {
            Caja.setBottom(Caja.bottom() - Sangria);
        }
    }
    return Caja;
}

// La parte de Control que se ve: lo que de él queda dentro de cada ventana que lo contiene.
QRect Parte_Visible(const QWidget& Control) {
    QRect Visible = Control.rect();
    QPoint Lugar; // el origen de Control en la ventana que lo contiene
    for (const QWidget* Hijo = &Control; !Hijo->isWindow(); Hijo = Hijo->parentWidget()) {
        Lugar += Hijo->pos();
        Visible &= Hijo->parentWidget()->rect().translated(-Lugar);
    }
    return Visible;
}

// Lo que se ve pintado de un texto en su caja: sin el aire de los lados de la primera y la
// última letra.
QRect Tinta(const QLabel& Etiqueta, const QRect& Caja) {
    const QFontMetrics Medidas = Etiqueta.fontMetrics();
    const QString& Texto = Etiqueta.text();
    const QRect Avance = QStyle::alignedRect(Etiqueta.layoutDirection(), Etiqueta.alignment(),
                                             Medidas.size(Qt::TextSingleLine, Texto), Caja);
    return Avance.adjusted(std::max(0, Medidas.leftBearing(Texto.front())), 0,
                           -std::max(0, Medidas.rightBearing(Texto.back())), 0);
}

// El primer hermano que está encima de la Zona de Control (los hijos que se crean después se
// pintan encima).
QString Hermano_Encima(const QWidget& Control, const QRect& Zona) {
    const QObjectList& Hermanos = Control.parentWidget()->children();
    for (auto Hermano = Hermanos.begin() + Hermanos.indexOf(&Control) + 1;
         Hermano != Hermanos.end(); ++Hermano) {
        const auto* Otro = qobject_cast<const QWidget*>(*Hermano);
        if (Otro != nullptr && Otro->isVisibleTo(Control.window()) &&
            Otro->geometry().translated(-Control.pos()).intersects(Zona)) {
            return Otro->objectName();
        }
    }
    return {};
}

void Medir_Etiquetas(const QWidget& Ventana, std::vector<TTexto_Medido>& Medidos) {
    for (const QLabel* Etiqueta : Ventana.findChildren<QLabel*>()) {
        // La principal contiene también la "Acerca de": cada etiqueta, con su ventana.
        if (Etiqueta->window() != &Ventana || Etiqueta->text().isEmpty() ||
            !Etiqueta->isVisibleTo(&Ventana)) {
            continue;
        }
        const QString Nombre =
            Etiqueta->objectName().isEmpty() ? QStringLiteral("rótulo") : Etiqueta->objectName();
        const QRect Caja = Caja_Etiqueta(*Etiqueta);
        Medidos.push_back({Nombre, Etiqueta->text(),
                           Etiqueta->fontMetrics().size(Qt::TextSingleLine, Etiqueta->text()),
                           Caja & Parte_Visible(*Etiqueta),
                           Hermano_Encima(*Etiqueta, Tinta(*Etiqueta, Caja))});
    }
}

// Los botones con título: su borde es de dos líneas, y el glifo a la derecha del título ocupa
// lo suyo más la separación.
void Medir_Botones(const QWidget& Ventana, std::vector<TTexto_Medido>& Medidos) {
    const std::pair<const char*, int> Botones[] = {
        {"fcShapeBtn5", 0}, {"fcShapeBtn4", 0}, {"Boton_Flecha", TBoton_Forma::Lado_Glifo + 2}};
    for (const auto& [Nombre, Glifo] : Botones) {
        const auto* Boton = Ventana.findChild<TBoton_Forma*>(QLatin1String(Nombre));
        if (Boton == nullptr) {
            continue;
        }
        const QSize Titulo = Boton->fontMetrics().size(Qt::TextShowMnemonic, Boton->text());
        Medidos.push_back({QString::fromLatin1(Nombre), Boton->text(), Titulo + QSize(Glifo, 0),
                           Boton->rect().adjusted(2, 2, -2, -2) & Parte_Visible(*Boton),
                           QString()});
    }
}

// Cada sección de la cabecera, en el lugar donde pinta su texto (el estilo recorta a ese lugar
// el que no cabe).
void Medir_Cabecera(const QTableView& Rejilla, std::vector<TTexto_Medido>& Medidos) {
    const auto& Cabecera = dynamic_cast<const TCabecera_Rejilla&>(*Rejilla.horizontalHeader());
    for (int Seccion = 0; Seccion < Cabecera.count(); ++Seccion) {
        const QRect Lugar(Cabecera.sectionViewportPosition(Seccion), 0,
                          Cabecera.sectionSize(Seccion), Cabecera.height());
        const QString Texto = Rejilla.model()->headerData(Seccion, Qt::Horizontal).toString();
        Medidos.push_back({QStringLiteral("cabecera %1").arg(Seccion), Texto,
                           Cabecera.fontMetrics().size(Qt::TextSingleLine, Texto),
                           Cabecera.Lugar_Texto(Lugar, Seccion) & Lugar, QString()});
    }
}

QStringList Cortados(const std::vector<TTexto_Medido>& Medidos) {
    QStringList Lista;
    for (const TTexto_Medido& Medido : Medidos) {
        if (Medido.Necesita.width() > Medido.Caja.width() ||
            Medido.Necesita.height() > Medido.Caja.height()) {
            Lista << Describir(Medido);
        }
        if (!Medido.Tapado_Por.isEmpty()) {
            Lista << QStringLiteral("%1 \"%2\": tapado por %3")
                         .arg(Medido.Donde, Medido.Texto, Medido.Tapado_Por);
        }
    }
    return Lista;
}

bool Medido(const std::vector<TTexto_Medido>& Medidos, const QString& Donde, const QString& Texto) {
    return std::any_of(Medidos.begin(), Medidos.end(), [&](const TTexto_Medido& Uno) {
        return Uno.Donde == Donde && Uno.Texto == Texto;
    });
}

} // namespace

class TPrueba_Textos_Caben final : public QObject {
    Q_OBJECT

private slots:
    void Ningun_Texto_Cortado() {
        TConsulta_Prueba Consulta;
        Generar_Datos(TParametros_Generacion{}, Bytes_De(Consulta.Ruta));
        QVERIFY(Consulta.Arrancar());
        const QString Primero = Consulta.Contador();
        Consulta.Clic("fcButtonGroup2fcShapeBtn6");
        QTRY_VERIFY(Consulta.Contador() != Primero);
        Consulta.Acerca->show();
        QVERIFY(QTest::qWaitForWindowExposed(Consulta.Acerca.get()));

        std::vector<TTexto_Medido> Medidos;
        for (const QWidget* Ventana : {static_cast<QWidget*>(Consulta.Forma.get()),
                                       static_cast<QWidget*>(Consulta.Acerca.get())}) {
            Medir_Etiquetas(*Ventana, Medidos);
            Medir_Botones(*Ventana, Medidos);
        }
        Medir_Cabecera(*Consulta.Rejilla(), Medidos);

        // Lo que se mide es lo que se ve: el contador de la última página, los rótulos en
        // negrita de "Acerca de", los botones con título y cada columna.
        const QString Contador = Consulta.Contador();
        QVERIFY2(Contador.startsWith(QLatin1Char('3')) && Contador.size() >= 17,
                 qPrintable(Contador));
        for (const auto& [Donde, Texto] :
             {std::pair{"StaticText8", Contador},
              std::pair{"Label9", QStringLiteral("Incrementos paginación:")},
              std::pair{"rótulo", QStringLiteral("Teléfonos:")},
              std::pair{"fcShapeBtn5", QStringLiteral("Buscar")},
              std::pair{"Boton_Flecha", QStringLiteral("Cerrar")},
              std::pair{"cabecera 4", QStringLiteral("Municipio")}}) {
            QVERIFY2(Medido(Medidos, QString::fromUtf8(Donde), Texto), Donde);
        }
        const QStringList Lista = Cortados(Medidos);
        QVERIFY2(Lista.isEmpty(), qPrintable(Lista.join(QLatin1Char('\n'))));
    }
};

PRUEBA_VENTANAS(TPrueba_Textos_Caben)
#include "Prueba_Textos_Caben.moc"
