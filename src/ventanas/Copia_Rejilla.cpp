#include "Copia_Rejilla.h"

#include "Guardia.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QStringList>
#include <QTableView>
#include <set>

namespace {

std::set<int> Filas_Seleccionadas(const QItemSelection& Seleccion) {
    std::set<int> Filas;
    for (const QItemSelectionRange& Tramo : Seleccion) {
        for (int Fila = Tramo.top(); Fila <= Tramo.bottom(); ++Fila) {
            Filas.insert(Fila);
        }
    }
    return Filas;
}

QString Texto_Filas_Seleccionadas(const QTableView& Rejilla) {
    const QAbstractItemModel& Modelo = *Rejilla.model();
    QString Texto;
    for (const int Fila : Filas_Seleccionadas(Rejilla.selectionModel()->selection())) {
        QStringList Celdas;
        for (int Columna = 0; Columna < Modelo.columnCount(); ++Columna) {
            Celdas << Modelo.index(Fila, Columna).data(Qt::DisplayRole).toString();
        }
        Texto += Celdas.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return Texto;
}

void Copiar_Filas(const QTableView& Rejilla) {
    const QString Texto = Texto_Filas_Seleccionadas(Rejilla);
    if (!Texto.isEmpty()) {
        QGuiApplication::clipboard()->setText(Texto);
    }
}

// Manejador de la acción "Copiar"; como todo lo que Qt llama, pasa por la guardia.
void Copiar1Click(QTableView& Rejilla) noexcept {
    Guardar(&Rejilla, [&Rejilla] { Copiar_Filas(Rejilla); });
}

} // namespace

void Agregar_Copiar(QTableView& Rejilla) {
    auto* Copiar1 = new QAction(QStringLiteral("Copiar"), &Rejilla);
    Copiar1->setObjectName(QStringLiteral("Copiar1"));
    Copiar1->setShortcut(QKeySequence::Copy);
    Copiar1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Rejilla.addAction(Copiar1);
    Rejilla.setContextMenuPolicy(Qt::ActionsContextMenu);
    QObject::connect(Copiar1, &QAction::triggered, &Rejilla, [&Rejilla] { Copiar1Click(Rejilla); });
}
