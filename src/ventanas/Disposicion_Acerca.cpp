// Construcción y colocación de los controles de la ventana "Acerca de": la columna de la
// imagen a la izquierda y la de los textos a la derecha, con distribuciones para que sigan al
// tamaño de la ventana; los datos de contacto en lugares fijos.
#include "Aspecto.h"
#include "Boton_Forma.h"
#include "Dibujo.h"
#include "Etiqueta_Enlace.h"
#include "Letras_Sistema.h"
#include "Panel.h"
#include "Texto_Estatico.h"
#include "Textos_Acerca.h"
#include "Unidad_Acerca.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int Ancho_Columna_Imagen = 201;
constexpr int Borde_Columna_Imagen = 10;
constexpr int Borde_Imagen = 30;
constexpr int Alto_Espaciador = 9;
constexpr int Alto_Grupo = 57;
constexpr int Ancho_Boton = 179;

constexpr int Borde_Columna_Textos = 5;
constexpr int Alto_Marco_Memo = 123;
constexpr int Borde_Memo = 6;
constexpr int Alto_Datos = 170;

// The data rows are placed by hand: fields span x from 70 to 350, and most start 20 pixels apart,
// which leaves 3 between boxes 17 high. The last, at 144, ends at 161, inside the 170 of
// Alto_Datos.
constexpr int Izquierda_Campo = 70;
constexpr int Ancho_Campo = 280;
constexpr int Alto_Campo = 17;
constexpr int Separacion_Rotulo = 2;

const QColor Celeste(166, 202, 240);

QFrame* Bisel(QWidget* Padre, const QString& Nombre) {
    auto* Marco = new QFrame(Padre);
    Marco->setObjectName(Nombre);
    Marco->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return Marco;
}

// Un panel con sus bordes: los controles de dentro quedan a Borde píxeles de su bisel.
QVBoxLayout* Columna_De(QWidget* Panel, int Borde) {
    auto* Columna = new QVBoxLayout(Panel);
    Columna->setContentsMargins(Borde, Borde, Borde, Borde);
    Columna->setSpacing(0);
    return Columna;
}

} // namespace

// The font goes first so that child controls can inherit it. Both columns must exist before
// Ajustar_Colores, which uses Memo1 and the Muestra fields. The panels enter the layout last, left
// to right; only the right one has stretch, so it takes the extra width while the image column
// stays at 201.
void TForma_Acerca::Crear_Controles() {
    setFont(Fuente_Ventanas(8));
    auto* Ventana = new QHBoxLayout(this);
    Ventana->setContentsMargins(0, 0, 0, 0);
    Ventana->setSpacing(0);
    // Como en la principal: el exterior manda, y lo que no cabe queda cortado abajo.
    Ventana->setSizeConstraint(QLayout::SetNoConstraint);
    Crear_Columna_Imagen();
    Bevel1 = Bisel(this, QStringLiteral("Bevel1"));
    Bevel1->setFixedWidth(2);
    // A hidden widget takes no room in a layout, so the two columns touch although Bevel1 sits
    // between them.
    Bevel1->hide();
    Crear_Columna_Textos();
    Ajustar_Colores();
    Ventana->addWidget(Panel_Acerca_Izq);
    Ventana->addWidget(Bevel1);
    Ventana->addWidget(Panel_Acerca_Der, 1);
}

// Stacks the image panel, a spacer and the button group. The last two have fixed heights, 9 and
// 57, so a taller window only enlarges the image panel.
void TForma_Acerca::Crear_Columna_Imagen() {
    Panel_Acerca_Izq =
        new TPanel(this, QStringLiteral("Panel_Acerca_Izq"), TPanel::TBisel::Elevado);
    Panel_Acerca_Izq->setFixedWidth(Ancho_Columna_Imagen);
    QVBoxLayout* Columna = Columna_De(Panel_Acerca_Izq, Borde_Columna_Imagen);

    fcPanel2 = new TPanel(Panel_Acerca_Izq, QStringLiteral("fcPanel2"), TPanel::TBisel::Elevado);
    Image1 = new QLabel(fcPanel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Una cédula bajo una lupa"));
    Image1->setTextFormat(Qt::PlainText);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(Cargar_Dibujo(QStringLiteral(":/imagenes/cedula_lupa"), devicePixelRatio()));
    // The image gets at most 201 − 2·10 − 2·30 = 121 pixels of width, less what the bevels take.
    // It is aligned to the top left, so spare room falls to its right and below.
    Columna_De(fcPanel2, Borde_Imagen)->addWidget(Image1);

    Bevel2 = Bisel(Panel_Acerca_Izq, QStringLiteral("Bevel2"));
    Bevel2->setFixedHeight(Alto_Espaciador);

    fcButtonGroup1 = new QWidget(Panel_Acerca_Izq);
    fcButtonGroup1->setObjectName(QStringLiteral("fcButtonGroup1"));
    fcButtonGroup1->setFixedHeight(Alto_Grupo);
    Boton_Flecha = new TBoton_Forma(fcButtonGroup1, QStringLiteral("Boton_Flecha"));
    Boton_Flecha->Poner_Titulo(QStringLiteral("Cerrar"));
    Boton_Flecha->setAccessibleName(QStringLiteral("Cerrar"));
    Boton_Flecha->Poner_Glifo(QStringLiteral(":/glifos/flecha_derecha"),
                              TBoton_Forma::TLugar_Glifo::Derecha);
    // The group has no layout of its own, so the button is placed by hand; its height must match
    // the fixed height of the group to fill it.
    Boton_Flecha->setGeometry(0, 0, Ancho_Boton, Alto_Grupo);

    Columna->addWidget(fcPanel2, 1);
    Columna->addWidget(Bevel2);
    Columna->addWidget(fcButtonGroup1);
}

// The memo frame stays at the top and the contact data at the bottom, both of fixed height; the
// stretch between them absorbs the rest. It shrinks to nothing when the column is 123 + 170 + 2·5
// = 303 pixels high, plus bevels.
void TForma_Acerca::Crear_Columna_Textos() {
    Panel_Acerca_Der =
        new TPanel(this, QStringLiteral("Panel_Acerca_Der"), TPanel::TBisel::Elevado);
    QVBoxLayout* Columna = Columna_De(Panel_Acerca_Der, Borde_Columna_Textos);

    fcPanel3 = new TPanel(Panel_Acerca_Der, QStringLiteral("fcPanel3"), TPanel::TBisel::Elevado);
    fcPanel3->setFixedHeight(Alto_Marco_Memo);
    Memo1 = new QPlainTextEdit(fcPanel3);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Descripción"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setPlainText(Texto_Memo());
    Columna_De(fcPanel3, Borde_Memo)->addWidget(Memo1);

    Crear_Datos();
    Columna->addWidget(fcPanel3);
    Columna->addStretch(1);
    Columna->addWidget(Panel_Datos_Mios);
}

// Creates the panel first, since Campo, Enlace and Rotulo all parent their controls to
// Panel_Datos_Mios.
void TForma_Acerca::Crear_Datos() {
    Panel_Datos_Mios =
        new TPanel(Panel_Acerca_Der, QStringLiteral("Panel_Datos_Mios"), TPanel::TBisel::Ninguno);
    Panel_Datos_Mios->setFixedHeight(Alto_Datos);
    fcPanel1 = new TPanel(Panel_Datos_Mios, QStringLiteral("fcPanel1"), TPanel::TBisel::Ninguno);
    fcPanel1->setGeometry(0, 24, 17, 17);

    StaticText1 = Campo(QStringLiteral("StaticText1"), QStringLiteral("Versión"), 5);
    // StaticText1 is left out of the bold loop below and of Ajustar_Colores, so these colours do
    // not follow the theme.
    StaticText1->Poner_Colores(Celeste, Qt::black);
    Muestra1 = Campo(QStringLiteral("Muestra1"), QStringLiteral("Autor"), 24);
    Muestra2 = Campo(QStringLiteral("Muestra2"), QStringLiteral("Código"), 44);
    MyMailAddress = Enlace(Panel3, QStringLiteral("Panel3"), QStringLiteral("MyMailAddress"),
                           QStringLiteral("E-Mail"), 64);
    MyWebAddress = Enlace(Panel2, QStringLiteral("Panel2"), QStringLiteral("MyWebAddress"),
                          QStringLiteral("Web"), 84);
    Muestra4 = Campo(QStringLiteral("Muestra4"), QStringLiteral("Teléfonos"), 104);
    Muestra5 = Campo(QStringLiteral("Muestra5"), QStringLiteral("Dirección"), 124);
    Muestra6 = Campo(QStringLiteral("Muestra6"), QStringLiteral("Dirección, segunda línea"), 144);
    for (TTexto_Estatico* Muestra : {Muestra1, Muestra2, Muestra4, Muestra5, Muestra6}) {
        Muestra->setFont(Fuente_Ventanas(8, true));
    }
    const char* const Rotulos[] = {
        "Versión:", "Autor:", "Código:", "E-Mail:", "Web:", "Teléfonos:", "Dirección:"};
    // Runs parallel to Rotulos: each entry is the top of the field that label names, so moving a
    // field means changing its number here too. The field at 144 has no label because it continues
    // the address at 124.
    const int Arriba[] = {5, 24, 44, 64, 84, 104, 124};
    for (std::size_t I = 0; I < std::size(Rotulos); ++I) {
        Rotulo(QString::fromUtf8(Rotulos[I]), Arriba[I]);
    }
}

// El memo, de fondo celeste, y los campos de datos, de letra negra, sobre el color de los botones
// si se leen en él; con un tema oscuro, el memo pasa a letra oscura y los campos a fondo claro.
void TForma_Acerca::Ajustar_Colores() {
    QPalette Colores = Memo1->palette();
    Colores.setColor(QPalette::Base, Celeste);
    // The text colour starts from the window's palette, not from the memo's, which this method
    // overwrites; repeated calls under the same theme therefore give the same result.
    Colores.setColor(QPalette::Text, Color_Legible(palette().color(QPalette::Text), Celeste));
    Memo1->setPalette(Colores);
    // Here the text is fixed at black and the background gives way, the reverse of the memo, where
    // the background is fixed and the text adapts.
    const QColor Fondo_Muestras = Color_Legible(palette().color(QPalette::Button), Qt::black);
    for (TTexto_Estatico* Muestra : {Muestra1, Muestra2, Muestra4, Muestra5, Muestra6}) {
        Muestra->Poner_Colores(Fondo_Muestras, Qt::black);
    }
}

// Rótulo en negrita alineado a la derecha, que acaba dos píxeles antes de su campo.
QLabel* TForma_Acerca::Rotulo(const QString& Texto, int Arriba) {
    auto* Etiqueta = new QLabel(Panel_Datos_Mios);
    Etiqueta->setTextFormat(Qt::PlainText);
    Etiqueta->setText(Texto);
    Etiqueta->setFont(Fuente_Ventanas(8, true));
    Etiqueta->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Text and font must be set before this, because the width it computes places the label: one
    // 45 pixels wide goes to x = 70 − 2 − 45 = 23 and ends at 68.
    Etiqueta->adjustSize();
    Etiqueta->move(Izquierda_Campo - Separacion_Rotulo - Etiqueta->width(), Arriba);
    return Etiqueta;
}

// Creates an empty field at the shared left edge and size; only the top varies. The panel, as
// parent, owns it, so callers just keep the pointer.
TTexto_Estatico* TForma_Acerca::Campo(const QString& Nombre, const QString& Accesible, int Arriba) {
    auto* Texto = new TTexto_Estatico(Panel_Datos_Mios, Nombre);
    Texto->setAccessibleName(Accesible);
    Texto->setGeometry(Izquierda_Campo, Arriba, Ancho_Campo, Alto_Campo);
    return Texto;
}

// Panel de bisel hundido y, llenándolo, la etiqueta de enlace en blanco sobre granate.
TEtiqueta_Enlace* TForma_Acerca::Enlace(TPanel*& Marco, const QString& Nombre_Marco,
                                        const QString& Nombre, const QString& Accesible,
                                        int Arriba) {
    // Marco refers to the caller's member pointer, so one call fills in both the panel (Panel2 or
    // Panel3) and, through the return value, its label.
    Marco = new TPanel(Panel_Datos_Mios, Nombre_Marco, TPanel::TBisel::Ninguno);
    Marco->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Marco->setLineWidth(1);
    Marco->setGeometry(Izquierda_Campo, Arriba, Ancho_Campo, Alto_Campo);
    auto* Etiqueta = new TEtiqueta_Enlace(Marco, Nombre);
    Etiqueta->setAccessibleName(Accesible);
    Etiqueta->setFont(Fuente_Ventanas(8, true));
    Etiqueta->Poner_Colores(Granate, Qt::white);
    // Read after the frame and geometry are set, as it depends on both: a 280×17 panel with a
    // 1-pixel line leaves 278×15 for the label, starting at (1, 1). It is computed once, which is
    // enough because the panel is placed at a fixed size.
    Etiqueta->setGeometry(Marco->contentsRect());
    return Etiqueta;
}
