#include "Caja_Incremento.h"

#include "Guardia.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

namespace {

constexpr int Minimo = 1;
constexpr int Maximo = 100000;

std::optional<int> Entero_De(const QString& Texto) {
    bool Es_Entero = false;
    const int Valor = Texto.trimmed().toInt(&Es_Entero);
    if (!Es_Entero) {
        return std::nullopt;
    }
    return Valor;
}

bool Empieza_Entero(const QString& Texto) {
    const QString Limpio = Texto.trimmed();
    return Limpio.isEmpty() || Limpio == QLatin1String("-") || Limpio == QLatin1String("+");
}

} // namespace

TCaja_Incremento::TCaja_Incremento(QWidget* Padre, const QString& Nombre) : QSpinBox(Padre) {
    setObjectName(Nombre);
    // El valor antes que el intervalo: dentro de él, el intervalo ya no reescribe el texto.
    setValue(20);
    setRange(Minimo, Maximo);
}

std::int32_t TCaja_Incremento::Valor_Escrito() const {
    return Entero_De(cleanText()).value_or(1);
}

QValidator::State TCaja_Incremento::validate(QString& Texto, int&) const {
    if (Entero_De(Texto)) {
        return QValidator::Acceptable;
    }
    return Empieza_Entero(Texto) ? QValidator::Intermediate : QValidator::Invalid;
}

int TCaja_Incremento::valueFromText(const QString& Texto) const {
    return Entero_De(Texto).value_or(Minimo);
}

// Al perder el foco, un entero fuera del intervalo se corrige; cualquier otro texto se queda
// como estaba (la corrección de QSpinBox lo cambiaría por el último valor).
void TCaja_Incremento::focusOutEvent(QFocusEvent* Evento) {
    Guardar(this, [&] {
        const QString Escrito = lineEdit()->text();
        QSpinBox::focusOutEvent(Evento);
        if (!Entero_De(Escrito) && lineEdit()->text() != Escrito) {
            lineEdit()->setText(Escrito);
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
