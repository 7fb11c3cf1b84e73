#include "Delegado_Rejilla.h"

#include "Guardia.h"
#include "Modelo_Rejilla.h"

#include <QPainter>
#include <optional>

namespace {

constexpr int Margen_Texto = 2;

// Pone en el pintor la letra y el color de una celda y, al salir, le devuelve los que tenía: lo
// que haría save()/restore() sin copiar todo el estado del pintor en cada celda. La letra solo
// se cambia si es otra: las celdas sin negrita llevan la de la rejilla, que el pintor ya tiene.
class TLetra_Celda final {
public:
    TLetra_Celda(QPainter& Pintor, const QFont& Fuente, const QColor& Color)
        : Pintor(Pintor), Pluma(Pintor.pen()) {
        if (Pintor.font() != Fuente) {
            Fuente_Previa = Pintor.font();
            Pintor.setFont(Fuente);
        }
        Pintor.setPen(Color);
    }

    ~TLetra_Celda() {
        Pintor.setPen(Pluma);
        if (Fuente_Previa) {
            Pintor.setFont(*Fuente_Previa);
        }
    }

    Q_DISABLE_COPY_MOVE(TLetra_Celda)

private:
    QPainter& Pintor;
    const QPen Pluma;
    std::optional<QFont> Fuente_Previa;
};

void Pintar_Celda(QPainter& Pintor, const QStyleOptionViewItem& Opcion,
                  const TModelo_Rejilla::TCelda& Celda, const QFont& Negrita) {
    const bool Seleccionada = Opcion.state & QStyle::State_Selected;
    if (Seleccionada) {
        Pintor.fillRect(Opcion.rect, Opcion.palette.brush(QPalette::Highlight));
    }
    if (Celda.Texto.isEmpty()) {
        return;
    }
    const QColor Color = Seleccionada            ? Opcion.palette.color(QPalette::HighlightedText)
                         : Celda.Color.isValid() ? Celda.Color
                                                 : Opcion.palette.color(QPalette::Text);
    const TLetra_Celda Letra(Pintor, Celda.Negrita ? Negrita : Opcion.font, Color);
    Pintor.drawText(Opcion.rect.adjusted(Margen_Texto, Margen_Texto, -Margen_Texto, 0),
                    static_cast<int>(Celda.Alineacion | Qt::AlignTop) | Qt::TextSingleLine,
                    Celda.Texto);
}

} // namespace

TDelegado_Rejilla::TDelegado_Rejilla(const TModelo_Rejilla& Modelo, QObject* Padre)
    : QStyledItemDelegate(Padre), Modelo(Modelo) {}

void TDelegado_Rejilla::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcion,
                              const QModelIndex& Indice) const {
    Guardar(nullptr,
            [&] { Pintar_Celda(*Pintor, Opcion, Modelo.Celda_Cuerpo(Indice), Modelo.Negrita()); });
}
