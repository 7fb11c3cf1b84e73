#include "Unidad_Acerca.h"

#include "Aspecto.h"
#include "Boton_Forma.h"
#include "Etiqueta_Enlace.h"
#include "Guardia.h"
#include "Texto_Estatico.h"
#include "Textos_Acerca.h"
#include "Ventana_Sin_Botones.h"

#include <QDesktopServices>
#include <QShowEvent>
#include <QUrl>

namespace {

const QColor Azul(0, 0, 255);

// Pide al escritorio que abra la dirección, sin intérprete de órdenes. Una dirección que no
// es válida, o un escritorio que no sabe abrirla, no se notan: la respuesta no se mira.
void Pedir_Al_Escritorio(const QString& Direccion) {
    const QUrl Url(Direccion, QUrl::StrictMode);
    if (Url.isValid()) {
        QDesktopServices::openUrl(Url);
    }
}

} // namespace

TForma_Acerca::TForma_Acerca(QWidget* Padre)
    : QDialog(Padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Forma_Acerca"));
    setWindowTitle(QStringLiteral("Rorividod Zevezivedi 2003 - Acerca de ..."));
    resize(Marco.Cliente_Supuesto());
}

// Los controles se crean la primera vez que se va a mostrar: hasta entonces nadie los ve, y el
// arranque del programa no los espera.
void TForma_Acerca::setVisible(bool Visible) {
    if (Visible && Memo1 == nullptr) {
        Crear_Controles();
        Conectar_Controles();
    }
    QDialog::setVisible(Visible);
}

void TForma_Acerca::Conectar_Controles() {
    connect(Boton_Flecha, &QAbstractButton::clicked, this, &TForma_Acerca::Boton_FlechaClick);
    connect(Boton_Flecha, &TBoton_Forma::Raton_Entra, this, &TForma_Acerca::MouseEnter);
    connect(Boton_Flecha, &TBoton_Forma::Raton_Sale, this, &TForma_Acerca::MouseLeave);
    connect(MyMailAddress, &TEtiqueta_Enlace::Raton_Entra, this,
            &TForma_Acerca::MyMailAddressMouseEnter);
    connect(MyMailAddress, &TEtiqueta_Enlace::Raton_Sale, this,
            &TForma_Acerca::MyMailAddressMouseLeave);
    connect(MyMailAddress, &TEtiqueta_Enlace::Pulsada, this, &TForma_Acerca::MyMailAddressClick);
    connect(MyWebAddress, &TEtiqueta_Enlace::Raton_Entra, this,
            &TForma_Acerca::MyWebAddressMouseEnter);
    connect(MyWebAddress, &TEtiqueta_Enlace::Raton_Sale, this,
            &TForma_Acerca::MyWebAddressMouseLeave);
    connect(MyWebAddress, &TEtiqueta_Enlace::Pulsada, this, &TForma_Acerca::MyWebAddressClick);
}

// Cada vez que se muestra (no cuando el sistema de ventanas la vuelve a enseñar por su cuenta)
// se centra y se rellenan los datos. Escape la cierra como "Cerrar" (lo hace QDialog). El
// evento llega antes de que la ventana aparezca: el gestor de ventanas ve ya sus pistas.
void TForma_Acerca::showEvent(QShowEvent* Evento) {
    QDialog::showEvent(Evento);
    if (Evento->spontaneous()) {
        return;
    }
    Guardar(this, [this] {
        Marco_Sin_Botones(*this);
        Marco.Mostrar(*this);
    });
    FormActivate();
}

// Un cambio de tema del escritorio llega como cambio de paleta.
void TForma_Acerca::changeEvent(QEvent* Evento) {
    QDialog::changeEvent(Evento);
    if (Evento->type() == QEvent::PaletteChange && Memo1 != nullptr) {
        Guardar(this, [this] { Ajustar_Colores(); });
    }
}

// ---- Manejadores

void TForma_Acerca::FormActivate() noexcept {
    Guardar(this, [this] {
        Muestra1->setText(Texto_Contacto(TTexto_Contacto::Autor));
        Muestra2->setText(QStringLiteral("1003"));
        Muestra4->setText(Texto_Contacto(TTexto_Contacto::Telefonos));
        Muestra5->setText(Texto_Contacto(TTexto_Contacto::Direccion_1));
        Muestra6->setText(Texto_Contacto(TTexto_Contacto::Direccion_2));
        Direccion_Correo = Texto_Contacto(TTexto_Contacto::Correo);
        Direccion_Web = Texto_Contacto(TTexto_Contacto::Web);
        MyMailAddress->setText(Texto_Contacto(TTexto_Contacto::Correo));
        MyWebAddress->setText(Texto_Contacto(TTexto_Contacto::Web));
    });
}

void TForma_Acerca::Boton_FlechaClick() noexcept {
    Guardar(this, [this] { accept(); });
}

void TForma_Acerca::MouseEnter() noexcept {
    Guardar(this, [this] { Boton_Flecha->Poner_Color(Color_Encima); });
}

void TForma_Acerca::MouseLeave() noexcept {
    Guardar(this, [this] { Boton_Flecha->Poner_Color(palette().color(QPalette::Button)); });
}

void TForma_Acerca::MyMailAddressMouseEnter() noexcept {
    Guardar(this, [this] { MyMailAddress->Poner_Colores(Qt::white, Azul); });
}

void TForma_Acerca::MyMailAddressMouseLeave() noexcept {
    Guardar(this, [this] { MyMailAddress->Poner_Colores(Granate, Qt::white); });
}

void TForma_Acerca::MyWebAddressMouseEnter() noexcept {
    Guardar(this, [this] { MyWebAddress->Poner_Colores(Qt::white, Azul); });
}

void TForma_Acerca::MyWebAddressMouseLeave() noexcept {
    Guardar(this, [this] { MyWebAddress->Poner_Colores(Granate, Qt::white); });
}

void TForma_Acerca::MyMailAddressClick() noexcept {
    Guardar(this, [this] { Pedir_Al_Escritorio(QStringLiteral("mailto:") + Direccion_Correo); });
}

void TForma_Acerca::MyWebAddressClick() noexcept {
    Guardar(this, [this] { Pedir_Al_Escritorio(Direccion_Web); });
}
