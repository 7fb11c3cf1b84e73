/*
 * Links the main Qt window to the navigation object in both directions. Button clicks, the first
 * activation and the close request become calls on Navegacion, which works on the window through
 * the TOperaciones_Ventana methods. Cell changes go to the grid's model, and Atender publishes
 * them when a handler finishes. Arranque_Pendiente makes the start-up run at most once, whether
 * activation or the timer comes first.
 */
#include "Unidad_Principal.h"

#include "Aspecto.h"
#include "Boton_Forma.h"
#include "Caja_Incremento.h"
#include "Cuadros.h"
#include "Guardia.h"
#include "Modelo_Rejilla.h"
#include "Rejilla.h"
#include "Texto_Estatico.h"
#include "Unidad_Acerca.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

// Sin gestor de ventanas no llega la activación: el arranque corre entonces tras este plazo.
constexpr int Espera_Arranque_Ms = 400;

// Passes the length explicitly because a string_view need not end in a null character. The bytes
// are copied, so the source may go away after the call.
QString Cadena_Qt(std::string_view Utf8) {
    return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

QColor Color_Qt(TColor Color) {
    return {Color.R, Color.G, Color.B};
}

// Izquierda and values outside the enum give left alignment. The result carries no vertical flag.
Qt::Alignment Alineacion_Qt(TAlineacion Alineacion) {
    switch (Alineacion) {
    case TAlineacion::Derecha:
        return Qt::AlignRight;
    case TAlineacion::Centro:
        return Qt::AlignHCenter;
    case TAlineacion::Izquierda:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

TForma_Principal::TForma_Principal(std::string Carpeta_Datos, std::string Separador_Miles)
    : TForma_Principal(std::vector{std::move(Carpeta_Datos)}, std::move(Separador_Miles)) {}

// Navegacion receives *this while the control pointers are still null. The window operations that
// use controls can therefore run only once Crear_Controles has finished.
TForma_Principal::TForma_Principal(std::vector<std::string> Carpetas_Datos,
                                   std::string Separador_Miles)
    : Carpetas(std::move(Carpetas_Datos)), Navegacion(*this, std::move(Separador_Miles)) {
    setObjectName(QStringLiteral("Forma_Principal"));
    setWindowTitle(QStringLiteral("Vuvudor del referendo consultivo Zozaroz 2003"));
    Crear_Controles();
}

// Stores the pointer without taking ownership. While it is null, fcShapeBtn4Click does nothing.
void TForma_Principal::Poner_Forma_Acerca(TForma_Acerca* Forma) {
    Forma_Acerca = Forma;
}

// ---- Eventos

bool TForma_Principal::event(QEvent* Evento) {
    const bool Atendido = QWidget::event(Evento);
    // This event comes each time the window becomes active again, so FormActivate has to discard
    // the repeats itself.
    if (Evento->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return Atendido;
}

void TForma_Principal::showEvent(QShowEvent* Evento) {
    QWidget::showEvent(Evento);
    if (Primera_Vista) {
        Primera_Vista = false;
        Guardar(this, [this] { Marco.Mostrar(*this); });
        // The timer is not cancelled if activation comes first: after an activation at 50 ms, the
        // call at 400 ms finds the flag cleared and returns. Using this as context drops the call
        // if the window is destroyed.
        QTimer::singleShot(Espera_Arranque_Ms, this, [this] { FormActivate(); });
    }
}

void TForma_Principal::closeEvent(QCloseEvent* Evento) {
    if (FormClose()) {
        Evento->accept();
    } else {
        Evento->ignore();
    }
}

// Un cambio de tema del escritorio llega como cambio de paleta.
void TForma_Principal::changeEvent(QEvent* Evento) {
    QWidget::changeEvent(Evento);
    if (Evento->type() == QEvent::PaletteChange) {
        Guardar(this, [this] { Ajustar_Colores(); });
    }
}

void TForma_Principal::Ajustar_Colores() {
    AdvStringGrid1->Tomar_Colores(palette(), Color_Qt(Color_Azul));
}

// ---- Manejadores

template <typename TRutina> void TForma_Principal::Atender(TRutina&& Rutina) noexcept {
    // Publishing once per handler groups all the cell changes of one order. As this method is
    // noexcept, an exception that got past Guardar would end the process.
    Guardar(this, Rutina, [this] { Publicar_Rejilla(); });
}

void TForma_Principal::Publicar_Rejilla() {
    AdvStringGrid1->Modelo().Publicar();
}

// Solo la primera activación (o el plazo sin ella) arranca la consulta. Mientras arranca, el
// foco es de la ventana misma: así, si el arranque falla antes de enfocar la caja de búsqueda,
// Qt no se lo da al activarla (lo daría al primer control que lo acepta).
void TForma_Principal::FormActivate() noexcept {
    if (!Arranque_Pendiente) {
        return;
    }
    // Cleared before the work starts, so an activation or timer event handled during Arrancar
    // cannot start it again. A failed start is not retried either.
    Arranque_Pendiente = false;
    Atender([this] {
        setFocus(Qt::OtherFocusReason);
        Navegacion.Arrancar(Carpetas);
    });
}

// Verdadero si la secuencia de cierre terminó; si falla, la ventana sigue abierta.
bool TForma_Principal::FormClose() noexcept {
    bool Cerrada = false;
    Atender([this, &Cerrada] {
        Navegacion.Cerrar();
        // Stops a late timer from starting the query after closing, for example when the window
        // closes at 100 ms and the timer fires at 400 ms. If Cerrar throws, this line is skipped
        // and a pending start stays pending.
        Arranque_Pendiente = false;
        Cerrada = true;
    });
    return Cerrada;
}

void TForma_Principal::fcShapeBtn5Click() noexcept {
    Atender([this] { Navegacion.Buscar(); });
}

void TForma_Principal::fcShapeBtn4Click() noexcept {
    Atender([this] {
        if (Forma_Acerca != nullptr) {
            // exec runs its own event loop and returns when the dialog is dismissed, so this
            // handler's publication waits until then.
            Forma_Acerca->exec();
        }
    });
}

void TForma_Principal::fcButtonGroup2fcShapeBtn1Click() noexcept {
    Atender([this] { Navegacion.Ir_Primera(); });
}

void TForma_Principal::fcButtonGroup2fcShapeBtn2Click() noexcept {
    Atender([this] { Navegacion.Retroceder_Pagina(); });
}

void TForma_Principal::fcButtonGroup2fcShapeBtn3Click() noexcept {
    Atender([this] { Navegacion.Retroceder_Ficha(); });
}

void TForma_Principal::fcButtonGroup2fcShapeBtn4Click() noexcept {
    Atender([this] { Navegacion.Avanzar_Ficha(); });
}

void TForma_Principal::fcButtonGroup2fcShapeBtn5Click() noexcept {
    Atender([this] { Navegacion.Avanzar_Pagina(); });
}

void TForma_Principal::fcButtonGroup2fcShapeBtn6Click() noexcept {
    Atender([this] { Navegacion.Ir_Ultima(); });
}

void TForma_Principal::fcButtonGroup2fcShapeBtn7Click() noexcept {
    // Goes through closeEvent, so the button and the window frame share the same closing sequence
    // and either can be refused by FormClose.
    Atender([this] { close(); });
}

void TForma_Principal::MouseEnter(TBoton_Forma* Boton) noexcept {
    Atender([Boton] { Boton->Poner_Color(Color_Encima); });
}

void TForma_Principal::MouseLeave(TBoton_Forma* Boton) noexcept {
    // Reads the palette on leaving instead of keeping an earlier colour, so a theme change made
    // meanwhile is respected.
    Atender([this, Boton] { Boton->Poner_Color(palette().color(QPalette::Button)); });
}

// ---- Operaciones de la ventana para la navegación

int TForma_Principal::Filas_Rejilla() const {
    return Filas_Con_Cabecera;
}

void TForma_Principal::Limpiar_Filas(int Desde, int Hasta) {
    AdvStringGrid1->Modelo().Limpiar_Filas(Desde, Hasta);
}

void TForma_Principal::Ancho_Columna(int Columna, int Ancho) {
    AdvStringGrid1->Poner_Ancho(Columna, Ancho);
}

void TForma_Principal::Texto_Celda(int Columna, int Fila, std::string_view Texto) {
    AdvStringGrid1->Modelo().Poner_Texto(Columna, Fila, Cadena_Qt(Texto));
}

void TForma_Principal::Alineacion_Celda(int Columna, int Fila, TAlineacion Alineacion) {
    AdvStringGrid1->Modelo().Poner_Alineacion(Columna, Fila, Alineacion_Qt(Alineacion));
}

void TForma_Principal::Color_Celda(int Columna, int Fila, TColor Color) {
    AdvStringGrid1->Modelo().Poner_Color(Columna, Fila, Color_Qt(Color));
}

void TForma_Principal::Negrita_Celda(int Columna, int Fila, bool Negrita) {
    AdvStringGrid1->Modelo().Poner_Negrita(Columna, Fila, Negrita);
}

void TForma_Principal::Texto_Contador(std::string_view Texto) {
    StaticText8->setText(Cadena_Qt(Texto));
}

std::int32_t TForma_Principal::Paso_Pagina() const {
    return SpinEdit1->Valor_Escrito();
}

std::string TForma_Principal::Texto_Busqueda() const {
    return Edit3->text().toStdString();
}

void TForma_Principal::Enfocar_Busqueda() {
    Edit3->setFocus(Qt::OtherFocusReason);
}

void TForma_Principal::Mensaje(const std::string& Texto) {
    // The message interrupts a handler before Atender publishes, so cells already changed must be
    // published here to be visible behind the box.
    Publicar_Rejilla();
    Mostrar_Mensaje(this, QString::fromStdString(Texto));
}

void TForma_Principal::Terminar() {
    // Only emits the signal; the window neither closes itself nor ends the event loop here.
    emit Terminacion_Pedida();
}
