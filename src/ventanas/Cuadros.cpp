#include "Cuadros.h"

#include "Aspecto.h"
#include "Ejecutable.h"
#include "Guardia.h"
#include "Letras_Sistema.h"
#include "Texto_Error.h"

#include <QAbstractButton>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QShowEvent>
#include <filesystem>

namespace {

// Un QMessageBox de texto plano en la letra de las ventanas, con el botón sin el icono del
// estilo, que se coloca en el centro de la pantalla al mostrarse.
class TCuadro_Centrado final : public QMessageBox {
public:
    TCuadro_Centrado(QWidget* Padre, Icon Icono, const QString& Texto)
        : QMessageBox(Icono, Titulo_Aplicacion(), Texto, Ok, Padre) {
        setTextFormat(Qt::PlainText);
        setFont(Fuente_Ventanas(8));
        button(Ok)->setIcon(QIcon());
    }

protected:
    void showEvent(QShowEvent* Evento) override {
        QMessageBox::showEvent(Evento);
        Guardar(this, [this] { Centrar_En_Pantalla(*this); });
    }
};

void Mostrar_Cuadro(QWidget* Padre, QMessageBox::Icon Icono, const QString& Texto) {
    TCuadro_Centrado Cuadro(Padre, Icono, Texto);
    Cuadro.exec();
}

} // namespace

QString Titulo_De(const QString& Nombre_Ejecutable) {
    const QString Corto = Nombre_Ejecutable.section(QLatin1Char('.'), 0, 0);
    if (Corto.isEmpty()) {
        return Corto;
    }
    return Corto.left(1) + Corto.mid(1).toLower();
}

QString Titulo_Aplicacion() {
    return Titulo_De(QFile::decodeName(
        QByteArray::fromStdString(std::filesystem::path(Ruta_Ejecutable()).filename().string())));
}

QString Texto_Error(const QString& Texto) {
    return QString::fromStdString(Texto_Caja_Error(Texto.toStdString()));
}

void Mostrar_Mensaje(QWidget* Padre, const QString& Texto) {
    Mostrar_Cuadro(Padre, QMessageBox::NoIcon, Texto);
}

void Mostrar_Error(QWidget* Padre, const QString& Texto) {
    Mostrar_Cuadro(Padre, QMessageBox::Critical, Texto_Error(Texto));
}
