// Construcción y colocación de los controles de la ventana principal: la barra superior en
// lugares fijos, el cuerpo con distribuciones para que la rejilla siga al tamaño de la ventana.
#include "Aspecto.h"
#include "Atajos.h"
#include "Boton_Forma.h"
#include "Caja_Incremento.h"
#include "Grupo_Botones.h"
#include "Letras_Sistema.h"
#include "Panel.h"
#include "Pegado_Busqueda.h"
#include "Rejilla.h"
#include "Texto_Estatico.h"
#include "Unidad_Principal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <limits>

namespace {

// Both sizes follow from the controls in the bar: the last button ends at 568 + 65 = 633 and the
// tallest ones at 8 + 25 = 33, and 8 more pixels of margin give 641 and 41.
constexpr int Alto_Barra = 41;
constexpr int Ancho_Barra = 641;
constexpr int Borde_Cuerpo = 2;
constexpr int Borde_Rejilla = 4;

const QColor Amarillo(255, 255, 0);

} // namespace

void TForma_Principal::Crear_Controles() {
    // La pantalla de la ventana se fija una vez, la misma que Qt le buscaría: si no, cada
    // control nuevo, al resolver su letra, la vuelve a buscar por la posición de la ventana.
    setScreen(screen());
    setFont(Fuente_Ventanas(8));
    Cesion_Atajos = new TCesion_Atajos(this);

    auto* Ventana = new QVBoxLayout(this);
    Ventana->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Página"));
    Ventana->addWidget(PageControl1);

    TabSheet3 = new QWidget(PageControl1);
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    TabSheet3->setAccessibleName(QStringLiteral("Consulta"));
    PageControl1->addWidget(TabSheet3);
    auto* Hoja = new QVBoxLayout(TabSheet3);
    Hoja->setContentsMargins(0, 0, 0, 0);
    Hoja->setSpacing(0);
    Crear_Barra(TabSheet3);
    Crear_Cuerpo(TabSheet3);
    Hoja->addWidget(fcPanel2);
    Hoja->addWidget(fcPanel3, 1);
    Ajustar_Colores();
    // El exterior manda: con un marco alto, el cliente queda más bajo que lo que piden los
    // controles, y lo que no cabe queda cortado abajo, no apretado. Lo menos es la barra.
    setMinimumSize(Ancho_Barra, Alto_Barra);
    resize(Marco.Cliente_Supuesto());
    Centrar_Cliente();
}

// The controls are placed by coordinates, without a layout, and stay where they are when the
// window widens. The minimum width keeps the last button from being cut off. fcPanel2 comes first
// because Boton_Barra uses it as parent.
void TForma_Principal::Crear_Barra(QWidget* Pagina) {
    fcPanel2 = new TPanel(Pagina, QStringLiteral("fcPanel2"), TPanel::TBisel::Elevado);
    fcPanel2->setAccessibleName(QStringLiteral("Barra de búsqueda"));
    fcPanel2->setFixedHeight(Alto_Barra);
    fcPanel2->setMinimumWidth(Ancho_Barra);

    Edit3 = new QLineEdit(fcPanel2);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setAccessibleName(QStringLiteral("Buscar cédula"));
    Edit3->setGeometry(8, 8, 81, 21);
    // QLineEdit cuts its text at 32767 characters by default, before the validator sees it; this
    // lifts that limit for long pastes.
    Edit3->setMaxLength(std::numeric_limits<int>::max());
    // setValidator does not take ownership; the validator is deleted with Edit3 because Edit3 is
    // its parent.
    Edit3->setValidator(new TPegado_Busqueda(Edit3));
    // Intro no busca: solo el botón y su atajo.
    Edit3->setAccessibleDescription(QStringLiteral("Ctrl+B busca el número escrito"));
    Cesion_Atajos->Vigilar(Edit3);

    fcShapeBtn5 =
        Boton_Barra(QStringLiteral("fcShapeBtn5"), QStringLiteral("Buscar"), QRect(96, 8, 57, 25));
    connect(fcShapeBtn5, &QAbstractButton::clicked, this, &TForma_Principal::fcShapeBtn5Click);
    Agregar_Atajo(fcShapeBtn5, {Qt::CTRL | Qt::Key_B, "Ctrl+B"},
                  &TForma_Principal::fcShapeBtn5Click);

    StaticText8 = new TTexto_Estatico(fcPanel2, QStringLiteral("StaticText8"));
    // Sin nombre accesible propio: el lector lee su texto y oye cada cambio.
    StaticText8->setAccessibleDescription(QStringLiteral("Contador"));
    StaticText8->setGeometry(160, 8, 161, 21);
    StaticText8->setAlignment(Qt::AlignCenter);
    StaticText8->Poner_Colores(Granate, Amarillo);
    StaticText8->setFont(Fuente_Ventanas(10, true));

    Label9 = new QLabel(fcPanel2);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setTextFormat(Qt::PlainText);
    Label9->setText(QStringLiteral("Incrementos paginación:"));
    Label9->setAccessibleName(Label9->text());
    // The text has 130 pixels, from 352 to the spin box at 482. A longer text or a larger font
    // means moving SpinEdit1 too.
    Label9->move(352, 10);
    Label9->adjustSize();

    SpinEdit1 = new TCaja_Incremento(fcPanel2, QStringLiteral("SpinEdit1"));
    SpinEdit1->setAccessibleName(QStringLiteral("Incrementos paginación"));
    SpinEdit1->setGeometry(482, 8, 70, 22);
    Cesion_Atajos->Vigilar(SpinEdit1);

    fcShapeBtn4 = Boton_Barra(QStringLiteral("fcShapeBtn4"), QStringLiteral("Acerca..."),
                              QRect(568, 8, 65, 25));
    // This button has a click handler but no shortcut, unlike the search button.
    connect(fcShapeBtn4, &QAbstractButton::clicked, this, &TForma_Principal::fcShapeBtn4Click);
}

// Leaves clicked unconnected: the caller attaches the action, while the mouse enter and leave
// signals are wired here for every button of the bar.
TBoton_Forma* TForma_Principal::Boton_Barra(const QString& Nombre, const QString& Titulo,
                                            const QRect& Lugar) {
    auto* Boton = new TBoton_Forma(fcPanel2, Nombre);
    Boton->Poner_Titulo(Titulo);
    Boton->setAccessibleName(Titulo);
    Boton->setGeometry(Lugar);
    Conectar_Raton(Boton);
    return Boton;
}

// Lays out the grid on the left and the button column on the right. Only the grid's panel
// stretches; the column keeps its fixed width.
void TForma_Principal::Crear_Cuerpo(QWidget* Pagina) {
    fcPanel3 = new TPanel(Pagina, QStringLiteral("fcPanel3"), TPanel::TBisel::Ninguno);
    fcPanel3->setAccessibleName(QStringLiteral("Cuerpo"));
    auto* Cuerpo = new QHBoxLayout(fcPanel3);
    Cuerpo->setContentsMargins(Borde_Cuerpo, Borde_Cuerpo, Borde_Cuerpo, Borde_Cuerpo);
    Cuerpo->setSpacing(0);

    fcPanel4 = new TPanel(fcPanel3, QStringLiteral("fcPanel4"), TPanel::TBisel::Ninguno);
    fcPanel4->setAccessibleName(QStringLiteral("Marco de la rejilla"));
    auto* Marco = new QVBoxLayout(fcPanel4);
    Marco->setContentsMargins(Borde_Rejilla, Borde_Rejilla, Borde_Rejilla, Borde_Rejilla);
    AdvStringGrid1 = new TRejilla(fcPanel4, QStringLiteral("AdvStringGrid1"), Fuente_Rejilla(8));
    AdvStringGrid1->setAccessibleName(QStringLiteral("Cédulas"));
    Marco->addWidget(AdvStringGrid1);

    // Creates fcButtonGroup2, so it must run before that widget is added to the layout below.
    Crear_Columna(fcPanel3);
    Cuerpo->addWidget(fcPanel4, 1);
    Cuerpo->addWidget(fcButtonGroup2);
}

// Builds the column from a table, so that each button gets its glyph, hint, click handler and
// shortcut from a single row.
void TForma_Principal::Crear_Columna(QWidget* Cuerpo) {
    fcButtonGroup2 = new TGrupo_Botones(Cuerpo, QStringLiteral("fcButtonGroup2"));
    fcButtonGroup2->setAccessibleName(QStringLiteral("Movimientos"));
    struct TBoton {
        // Resource name alone; the loop puts the ":/glifos/" prefix before it.
        const char* Glifo;
        // UTF-8 text that TGrupo_Botones uses both as tooltip and as accessible name.
        const char* Pista;
        // Five heights of 57 and two of 56, plus six gaps of 1 pixel, add up to a column of 403.
        int Alto;
        TAtajo Atajo;
        // Since C++17 noexcept is part of the pointer's type, so a handler that is not declared
        // noexcept does not compile in this table.
        void (TForma_Principal::*Manejador)() noexcept;
    };
    // The order of the rows is the order on screen from top to bottom and also gives the number in
    // each object name. A row inserted in the middle renumbers the buttons after it, while the
    // handlers keep their own numbers.
    const TBoton Botones[] = {
        {"primera",
         "Ir a la primera cédula de la Base de Datos",
         57,
         {Qt::CTRL | Qt::Key_Home, "Ctrl+Inicio"},
         &TForma_Principal::fcButtonGroup2fcShapeBtn1Click},
        {"pagina_atras",
         "Retroceder una Página",
         57,
         {Qt::CTRL | Qt::Key_PageUp, "Ctrl+RePág"},
         &TForma_Principal::fcButtonGroup2fcShapeBtn2Click},
        {"ficha_atras",
         "Retroceder una Cédula",
         57,
         {Qt::CTRL | Qt::Key_Up, "Ctrl+Flecha arriba"},
         &TForma_Principal::fcButtonGroup2fcShapeBtn3Click},
        {"ficha_adelante",
         "Avanzar una Cédula",
         57,
         {Qt::CTRL | Qt::Key_Down, "Ctrl+Flecha abajo"},
         &TForma_Principal::fcButtonGroup2fcShapeBtn4Click},
        {"pagina_adelante",
         "Avanzar una Página",
         57,
         {Qt::CTRL | Qt::Key_PageDown, "Ctrl+AvPág"},
         &TForma_Principal::fcButtonGroup2fcShapeBtn5Click},
        {"ultima",
         "Ir a la última cédula de la Base de Datos",
         56,
         {Qt::CTRL | Qt::Key_End, "Ctrl+Fin"},
         &TForma_Principal::fcButtonGroup2fcShapeBtn6Click},
        {"puerta",
         "Cerrar esta Aplicación",
         56,
         {Qt::CTRL | Qt::Key_Q, "Ctrl+Q"},
         &TForma_Principal::fcButtonGroup2fcShapeBtn7Click},
    };
    // Counts from 1, so the "primera" row becomes fcButtonGroup2fcShapeBtn1 with the glyph
    // ":/glifos/primera", and the "puerta" row ends in 7.
    int Numero = 1;
    for (const TBoton& Datos : Botones) {
        TBoton_Forma* Boton =
            fcButtonGroup2->Agregar(QStringLiteral("fcButtonGroup2fcShapeBtn%1").arg(Numero++),
                                    QStringLiteral(":/glifos/%1").arg(QLatin1String(Datos.Glifo)),
                                    QString::fromUtf8(Datos.Pista), Datos.Alto);
        connect(Boton, &QAbstractButton::clicked, this, Datos.Manejador);
        Conectar_Raton(Boton);
        Agregar_Atajo(Boton, Datos.Atajo, Datos.Manejador);
    }
}

// El atajo vale en toda la ventana, sin mover el foco, y se anuncia con el botón: su pista
// sigue siendo la misma, y un lector de pantalla lee el atajo en la descripción.
void TForma_Principal::Agregar_Atajo(TBoton_Forma* Boton, const TAtajo& Atajo,
                                     void (TForma_Principal::*Manejador)() noexcept) {
    auto* Atajo_Ventana = new QShortcut(QKeySequence(Atajo.Teclas), this);
    // Derived from the button, so it needs the button's name set beforehand: fcShapeBtn5 gives
    // "Atajo_fcShapeBtn5".
    Atajo_Ventana->setObjectName(QStringLiteral("Atajo_") + Boton->objectName());
    Atajo_Ventana->setContext(Qt::WindowShortcut);
    // Calls the handler directly instead of clicking the button, so the button's clicked signal is
    // not emitted. Anything else connected to clicked does not run for the shortcut.
    connect(Atajo_Ventana, &QShortcut::activated, this, Manejador);
    Boton->setAccessibleDescription(QStringLiteral("Atajo: ") + QString::fromUtf8(Atajo.Nombre));
    Cesion_Atajos->Agregar(Atajo.Teclas);
}

// The lambdas add which button sent the signal. Capturing the pointer is valid because the button
// is itself the sender, and using the form as context drops the connections when it is destroyed.
void TForma_Principal::Conectar_Raton(TBoton_Forma* Boton) {
    connect(Boton, &TBoton_Forma::Raton_Entra, this, [this, Boton] { MouseEnter(Boton); });
    connect(Boton, &TBoton_Forma::Raton_Sale, this, [this, Boton] { MouseLeave(Boton); });
}

// Antes de mostrarse aún no tiene marco: se centra el área de cliente.
void TForma_Principal::Centrar_Cliente() {
    const QScreen* Pantalla = screen();
    if (Pantalla == nullptr) {
        // Without a screen there is nothing to centre on, and the window keeps its position.
        return;
    }
    QRect Lugar = geometry();
    // Moves the rectangle without changing its size. An 800 by 600 client area on an available
    // area of 1920 by 1040 starting at 0, 0 goes to x = 560, y = 220.
    Lugar.moveCenter(Pantalla->availableGeometry().center());
    setGeometry(Lugar);
}
