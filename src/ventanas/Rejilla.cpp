#include "Rejilla.h"

#include "Copia_Rejilla.h"
#include "Delegado_Rejilla.h"
#include "Modelo_Rejilla.h"

#include <QHeaderView>
#include <QProxyStyle>
#include <stdexcept>

namespace {

constexpr int Linea_Rejilla = 1;

// Estilo de la aplicación con las líneas de la rejilla plateadas (RGB 192, 192, 192).
class TEstilo_Rejilla final : public QProxyStyle {
public:
    int styleHint(StyleHint Pista, const QStyleOption* Opcion, const QWidget* Control,
                  QStyleHintReturn* Devuelto) const override {
        if (Pista == SH_Table_GridLineColor) {
            return static_cast<int>(qRgb(192, 192, 192));
        }
        return QProxyStyle::styleHint(Pista, Opcion, Control, Devuelto);
    }
};

void Fijar_Secciones(QHeaderView& Cabecera, int Tamano) {
    Cabecera.setMinimumSectionSize(1);
    Cabecera.setDefaultSectionSize(Tamano + Linea_Rejilla);
    Cabecera.setSectionResizeMode(QHeaderView::Fixed);
}

} // namespace

TRejilla::TRejilla(QWidget* Padre, const QString& Nombre, const QFont& Fuente)
    : QTableView(Padre), Contenido(new TModelo_Rejilla(this)) {
    setObjectName(Nombre);
    auto* Estilo = new TEstilo_Rejilla;
    Estilo->setParent(this);
    setStyle(Estilo);
    setFont(Fuente);
    Contenido->Poner_Fuente(Fuente);
    setItemDelegate(new TDelegado_Rejilla(this));

    // Las cabeceras se fijan antes de dar el modelo: así no se miden sus secciones dos veces.
    Fijar_Secciones(*verticalHeader(), Alto_Fila);
    verticalHeader()->hide();
    QHeaderView& Cabecera = *horizontalHeader();
    Fijar_Secciones(Cabecera, Ancho_Inicial);
    Cabecera.setFixedHeight(Alto_Fila + Linea_Rejilla);
    Cabecera.setSectionsClickable(false);
    Cabecera.setHighlightSections(false);
    Cabecera.setStretchLastSection(false);
    setModel(Contenido);

    setSelectionBehavior(SelectRows);
    setSelectionMode(ContiguousSelection);
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    Agregar_Copiar(*this);
}

void TRejilla::Poner_Ancho(int Columna, int Ancho) {
    if (Columna < 0 || Columna >= Contenido->columnCount()) {
        throw std::out_of_range("Columna fuera de la rejilla");
    }
    setColumnWidth(Columna, Ancho + Linea_Rejilla);
}
