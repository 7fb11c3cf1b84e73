#include "Atajos.h"

#include <QKeyEvent>
#include <QWidget>

TCesion_Atajos::TCesion_Atajos(QObject* Padre) : QObject(Padre) {}

void TCesion_Atajos::Agregar(QKeyCombination Teclas) {
    Cedidas.append(Teclas);
}

void TCesion_Atajos::Vigilar(QWidget* Caja) {
    Caja->installEventFilter(this);
}

// Antes de un atajo, Qt pregunta al control con el foco si quiere la tecla: para las cedidas,
// la respuesta es que no, y el atajo corre.
bool TCesion_Atajos::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() != QEvent::ShortcutOverride) {
        return QObject::eventFilter(Objeto, Evento);
    }
    const auto* Tecla = static_cast<QKeyEvent*>(Evento);
    const QKeyCombination Teclas(Tecla->modifiers() & ~Qt::KeypadModifier, Qt::Key(Tecla->key()));
    if (!Cedidas.contains(Teclas)) {
        return false;
    }
    Evento->ignore();
    return true;
}
