#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QTableWidget>
#include <functional>
#include <utility>

// Anota cuándo se pinta la zona de una vista que ya muestra datos y, si se le da, avisa.
class TVigia_Pintado final : public QObject {
public:
    explicit TVigia_Pintado(QAbstractItemView& Vista, std::function<void()> Al_Pintar = {})
        : Vista(Vista), Al_Pintar(std::move(Al_Pintar)) {
        Vista.viewport()->installEventFilter(this);
    }

    void Olvidar() { Pintado = false; }
    // Procesa eventos hasta que la vista se haya pintado.
    void Esperar() const {
        while (!Pintado) {
            QCoreApplication::processEvents();
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* Evento) override {
        if (Evento->type() == QEvent::Paint && !Pintado && Con_Datos()) {
            Pintado = true;
            if (Al_Pintar) {
                Al_Pintar();
            }
        }
        return false;
    }

private:
    // La ventana mínima no tiene datos: cuenta su primer pintado.
    bool Con_Datos() const {
        const QAbstractItemModel* Modelo = Vista.model();
        return qobject_cast<const QTableWidget*>(&Vista) != nullptr ||
               !Modelo->index(0, 0).data().toString().isEmpty();
    }

    QAbstractItemView& Vista;
    std::function<void()> Al_Pintar;
    bool Pintado = false;
};
