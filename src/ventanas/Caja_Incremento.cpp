#include "Caja_Incremento.h"

#include "Guardia.h"
#include "Paso_Pagina.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <optional>

namespace {

std::optional<std::int32_t> Entero_De(const QString& Texto) {
    return Entero_Paso_Pagina(Texto.toStdString());
}

// Lo que se puede teclear: cifras ASCII, signos y blancos, en cualquier orden.
bool Solo_Teclas_De_Numero(const QString& Texto) {
    return std::all_of(Texto.begin(), Texto.end(), [](QChar Caracter) {
        return (Caracter >= QLatin1Char('0') && Caracter <= QLatin1Char('9')) ||
               Caracter == QLatin1Char('-') || Caracter == QLatin1Char('+') ||
               Caracter == QLatin1Char(' ') || Caracter == QLatin1Char('\t');
    });
}

// El foco sale hacia otra ventana (otro programa, un cuadro o un menú), no a otro control.
bool Sale_De_La_Ventana(Qt::FocusReason Razon) {
    return Razon == Qt::ActiveWindowFocusReason || Razon == Qt::PopupFocusReason;
}

int Dentro_Del_Intervalo(std::int64_t Valor) {
    return static_cast<int>(std::clamp<std::int64_t>(Valor, Paso_Minimo, Paso_Maximo));
}

} // namespace

TCaja_Incremento::TCaja_Incremento(QWidget* Padre, const QString& Nombre) : QSpinBox(Padre) {
    setObjectName(Nombre);
    // El valor antes que el intervalo: dentro de él, el intervalo ya no reescribe el texto.
    setValue(Paso_Inicial);
    setRange(Paso_Minimo, Paso_Maximo);
}

std::int32_t TCaja_Incremento::Valor_Escrito() const {
    return Valor_Paso_Pagina(cleanText().toStdString());
}

// Las flechas, las teclas de flecha y de página y la rueda parten del entero escrito, no del
// último valor corregido.
void TCaja_Incremento::stepBy(int Pasos) {
    Guardar(this, [&] {
        setValue(Dentro_Del_Intervalo(std::int64_t{Valor_Escrito()} + Pasos));
        selectAll();
    });
}

QAbstractSpinBox::StepEnabled TCaja_Incremento::stepEnabled() const {
    const std::int32_t Escrito = Valor_Escrito();
    StepEnabled Flechas = StepNone;
    if (Dentro_Del_Intervalo(std::int64_t{Escrito} + 1) != Escrito) {
        Flechas |= StepUpEnabled;
    }
    if (Dentro_Del_Intervalo(std::int64_t{Escrito} - 1) != Escrito) {
        Flechas |= StepDownEnabled;
    }
    return Flechas;
}

QValidator::State TCaja_Incremento::validate(QString& Texto, int&) const {
    if (Entero_De(Texto)) {
        return QValidator::Acceptable;
    }
    return Solo_Teclas_De_Numero(Texto) ? QValidator::Intermediate : QValidator::Invalid;
}

int TCaja_Incremento::valueFromText(const QString& Texto) const {
    return Entero_De(Texto).value_or(Paso_Minimo);
}

// Al pasar el foco a otro control de la ventana, un entero fuera del intervalo se corrige y
// cualquier otro texto se queda como estaba (QSpinBox lo cambiaría por el último valor). Si la
// ventana deja de ser la activa, el texto se queda como estaba, sea el que sea.
void TCaja_Incremento::focusOutEvent(QFocusEvent* Evento) {
    Guardar(this, [&] {
        const QString Escrito = lineEdit()->text();
        const int Cursor = lineEdit()->cursorPosition();
        QSpinBox::focusOutEvent(Evento);
        const bool Se_Guarda = Sale_De_La_Ventana(Evento->reason()) || !Entero_De(Escrito);
        if (Se_Guarda && lineEdit()->text() != Escrito) {
            lineEdit()->setText(Escrito);
            lineEdit()->setCursorPosition(Cursor);
        }
    });
}

// Intro no corrige el texto: solo lo hace la salida del foco.
void TCaja_Incremento::keyPressEvent(QKeyEvent* Evento) {
    Guardar(this, [&] {
        if (Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter) {
            Evento->ignore();
        } else {
            QSpinBox::keyPressEvent(Evento);
        }
    });
}
