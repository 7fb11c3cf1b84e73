#pragma once

#include "Marco_Exterior.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class TBoton_Forma;
class TEtiqueta_Enlace;
class TPanel;
class TTexto_Estatico;

// La ventana "Acerca de": imagen, texto descriptivo y datos de contacto, con enlaces que
// piden al escritorio abrir el correo y la página web. Se crea oculta, con sus controles la
// primera vez que se muestra, y se muestra de forma modal desde la principal; "Cerrar" (o Escape)
// la oculta. Los datos se descifran y se vuelven a poner cada vez que se muestra.
class TForma_Acerca final : public QDialog {
    Q_OBJECT

public:
    explicit TForma_Acerca(QWidget* Padre);

    void setVisible(bool Visible) override;

protected:
    void showEvent(QShowEvent* Evento) override;
    void changeEvent(QEvent* Evento) override;

private:
    // Manejadores de eventos.
    void FormActivate() noexcept;
    void Boton_FlechaClick() noexcept;
    void MouseEnter() noexcept;
    void MouseLeave() noexcept;
    void MyMailAddressMouseEnter() noexcept;
    void MyMailAddressMouseLeave() noexcept;
    void MyWebAddressMouseEnter() noexcept;
    void MyWebAddressMouseLeave() noexcept;
    void MyMailAddressClick() noexcept;
    void MyWebAddressClick() noexcept;

    void Crear_Controles();
    void Conectar_Controles();
    void Crear_Columna_Imagen();
    void Crear_Columna_Textos();
    void Crear_Datos();
    // Los colores fijos, legibles con el tema que tenga la ventana.
    void Ajustar_Colores();
    QLabel* Rotulo(const QString& Texto, int Arriba);
    TTexto_Estatico* Campo(const QString& Nombre, const QString& Accesible, int Arriba);
    TEtiqueta_Enlace* Enlace(TPanel*& Marco, const QString& Nombre_Marco, const QString& Nombre,
                             const QString& Accesible, int Arriba);

    TPanel* Panel_Acerca_Izq = nullptr;
    TPanel* fcPanel2 = nullptr;
    QLabel* Image1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QWidget* fcButtonGroup1 = nullptr;
    TBoton_Forma* Boton_Flecha = nullptr;
    QFrame* Bevel1 = nullptr;
    TPanel* Panel_Acerca_Der = nullptr;
    TPanel* fcPanel3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    TPanel* Panel_Datos_Mios = nullptr;
    TPanel* fcPanel1 = nullptr;
    TTexto_Estatico* StaticText1 = nullptr;
    TTexto_Estatico* Muestra1 = nullptr;
    TTexto_Estatico* Muestra2 = nullptr;
    TPanel* Panel3 = nullptr;
    TEtiqueta_Enlace* MyMailAddress = nullptr;
    TPanel* Panel2 = nullptr;
    TEtiqueta_Enlace* MyWebAddress = nullptr;
    TTexto_Estatico* Muestra4 = nullptr;
    TTexto_Estatico* Muestra5 = nullptr;
    TTexto_Estatico* Muestra6 = nullptr;

    // Las direcciones que piden los enlaces; se ponen en cada activación.
    QString Direccion_Correo;
    QString Direccion_Web;

    // Tamaño exterior 576 × 344; se centra cada vez que se muestra.
    TMarco_Exterior Marco{QSize(576, 344)};
};
