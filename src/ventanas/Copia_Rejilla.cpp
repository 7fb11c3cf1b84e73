/*
 * Copies the selected rows of a grid to the clipboard as tab-separated lines. Triggering the
 * action leads through the guarded handler to the text builder, which gathers row numbers from the
 * selection and reads their cells from the model. Nothing is stored between copies: the text is
 * built afresh from the current selection.
 */
#include "Copia_Rejilla.h"

#include "Guardia.h"
#include "Texto_Visible.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QStringList>
#include <QTableView>
#include <set>

namespace {

// A selection is a list of ranges that may share rows or come in any order; the set gives each row
// once, ascending: ranges 5–6 and 2–2 yield 2, 5, 6.
std::set<int> Filas_Seleccionadas(const QItemSelection& Seleccion) {
    std::set<int> Filas;
    for (const QItemSelectionRange& Tramo : Seleccion) {
        for (int Fila = Tramo.top(); Fila <= Tramo.bottom(); ++Fila) {
            Filas.insert(Fila);
        }
    }
    return Filas;
}

// Solo las cifras y el signo de un número mostrado con separadores de miles.
QString Numero_En_Cifras(const QString& Visto) {
    QString Cifras;
    for (const QChar Caracter : Visto) {
        if ((Caracter >= u'0' && Caracter <= u'9') || Caracter == u'-') {
            Cifras += Caracter;
        }
    }
    return Cifras.isEmpty() ? QStringLiteral("0") : Cifras;
}

QString Texto_Filas_Seleccionadas(const QTableView& Rejilla, int Columna_Numero) {
    const QAbstractItemModel& Modelo = *Rejilla.model();
    QString Texto;
    for (const int Fila : Filas_Seleccionadas(Rejilla.selectionModel()->selection())) {
        QStringList Celdas;
        bool Vacia = true;
        for (int Columna = 0; Columna < Modelo.columnCount(); ++Columna) {
            const QString Vista = Modelo.index(Fila, Columna).data(Qt::DisplayRole).toString();
            Celdas << QString::fromStdString(Texto_Visible(Vista.toStdString()));
            Vacia = Vacia && Celdas.back().isEmpty();
        }
        if (Vacia) {
            continue;
        }
        // Done after the empty-row test, because an empty number turns into "0" and a blank row
        // would no longer look blank. Columna_Numero must be a valid column: the index is not
        // checked here.
        Celdas[Columna_Numero] = Numero_En_Cifras(Celdas[Columna_Numero]);
        Texto += Celdas.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return Texto;
}

void Copiar_Filas(const QTableView& Rejilla, int Columna_Numero) {
    const QString Texto = Texto_Filas_Seleccionadas(Rejilla, Columna_Numero);
    if (!Texto.isEmpty()) {
        QGuiApplication::clipboard()->setText(Texto);
    }
}

// Manejador de la acción "Copiar"; como todo lo que Qt llama, pasa por la guardia.
void Copiar1Click(QTableView& Rejilla, int Columna_Numero) noexcept {
    Guardar(&Rejilla, [&Rejilla, Columna_Numero] { Copiar_Filas(Rejilla, Columna_Numero); });
}

} // namespace

void Agregar_Copiar(QTableView& Rejilla, int Columna_Numero) {
    auto* Copiar1 = new QAction(QStringLiteral("Copiar"), &Rejilla);
    Copiar1->setObjectName(QStringLiteral("Copiar1"));
    Copiar1->setShortcut(QKeySequence::Copy);
    // Limits Ctrl+C to focus in the grid or its children, so text boxes elsewhere keep their own
    // copy.
    Copiar1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Rejilla.addAction(Copiar1);
    Rejilla.setContextMenuPolicy(Qt::ActionsContextMenu);
    QObject::connect(Copiar1, &QAction::triggered, &Rejilla,
                     [&Rejilla, Columna_Numero] { Copiar1Click(Rejilla, Columna_Numero); });
}
