#include "Cuadros.h"

#include "Aspecto.h"
#include "Ejecutable.h"
#include "Guardia.h"
#include "Letras_Sistema.h"
#include "Texto_Error.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <filesystem>

namespace {

// Cada cuántos caracteres se deja partir una palabra demasiado ancha.
constexpr int Tramo_Partido = 4;

const QScreen* Pantalla_De(const QWidget* Padre) {
    return Padre != nullptr && Padre->screen() != nullptr ? Padre->screen()
                                                          : QGuiApplication::primaryScreen();
}

// La palabra con un espacio de ancho cero, que no se ve y deja partir la línea, cada tanto;
// nunca entre las dos mitades de un carácter fuera del plano básico.
QString Con_Cortes(QStringView Palabra) {
    QString Resultado;
    int Seguidos = 0;
    for (const QChar Caracter : Palabra) {
        if (Seguidos >= Tramo_Partido && !Caracter.isLowSurrogate()) {
            Resultado += QChar(0x200B);
            Seguidos = 0;
        }
        Resultado += Caracter;
        ++Seguidos;
    }
    return Resultado;
}

// Una palabra más ancha que el cuadro (miles de cifras) no se parte al ajustar las líneas, y el
// cuadro crecería hasta salirse de la pantalla: solo esas palabras se dejan partir.
QString Partible(const QString& Texto, const QWidget* Padre) {
    const QScreen* Pantalla = Pantalla_De(Padre);
    if (Pantalla == nullptr) {
        return Texto;
    }
    const QFontMetrics Medidas(Fuente_Ventanas(8));
    const int Ancho_Maximo = Pantalla->availableGeometry().width() * 3 / 4;
    QString Resultado;
    qsizetype Inicio = 0;
    while (Inicio < Texto.size()) {
        qsizetype Fin = Inicio;
        while (Fin < Texto.size() && !Texto[Fin].isSpace()) {
            ++Fin;
        }
        const QStringView Palabra = QStringView(Texto).mid(Inicio, Fin - Inicio);
        if (Medidas.horizontalAdvance(Palabra.toString()) > Ancho_Maximo) {
            Resultado += Con_Cortes(Palabra);
        } else {
            Resultado += Palabra;
        }
        while (Fin < Texto.size() && Texto[Fin].isSpace()) {
            Resultado += Texto[Fin++];
        }
        Inicio = Fin;
    }
    return Resultado;
}

// El ancho que QMessageBox nunca pasa: el de la pantalla si es pequeña, si no 1000 píxeles o
// 480 menos que la pantalla.
int Ancho_Tope_Cuadro(int Ancho_Pantalla) {
    constexpr int Pantalla_Pequena = 1024;
    return Ancho_Pantalla <= Pantalla_Pequena ? Ancho_Pantalla
                                              : std::min(Ancho_Pantalla - 480, 1000);
}

// Con un texto muy largo, el cuadro, al ancho que elige (la mitad de la pantalla, 500 píxeles a
// lo más), sería más alto que la pantalla: se le pide al texto el ancho con que ocupa la mitad
// del alto, sin pasar de cuatro quintos del tope del cuadro (el resto es para el icono y los
// márgenes).
void Ensanchar_Para_Caber(QLabel& Etiqueta, const QRect& Pantalla) {
    const QFontMetrics Medidas(Etiqueta.font());
    const int Lineas_Caben = Pantalla.height() / 2 / Medidas.lineSpacing();
    if (Lineas_Caben <= 0) {
        return;
    }
    const int Ancho_Elegido = std::min(Pantalla.width() / 2, 500);
    const int Ancho_Necesario = Medidas.horizontalAdvance(Etiqueta.text()) / Lineas_Caben + 1;
    if (Ancho_Necesario > Ancho_Elegido) {
        Etiqueta.setMinimumWidth(
            std::min(Ancho_Necesario, Ancho_Tope_Cuadro(Pantalla.width()) * 4 / 5));
    }
}

// Un QMessageBox de texto plano en la letra de las ventanas, con el botón sin el icono del
// estilo, que se coloca en el centro de la pantalla al mostrarse.
class TCuadro_Centrado final : public QMessageBox {
public:
    TCuadro_Centrado(QWidget* Padre, Icon Icono, const QString& Texto)
        : QMessageBox(Icono, Titulo_Aplicacion(), Partible(Texto, Padre), Ok, Padre) {
        setTextFormat(Qt::PlainText);
        setFont(Fuente_Ventanas(8));
        button(Ok)->setIcon(QIcon());
        auto* Etiqueta = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (const QScreen* Pantalla = Pantalla_De(Padre); Pantalla != nullptr && Etiqueta) {
            Ensanchar_Para_Caber(*Etiqueta, Pantalla->availableGeometry());
        }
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
