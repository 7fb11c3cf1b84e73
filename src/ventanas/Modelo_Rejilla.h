#pragma once

#include "Forma_Rejilla.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <array>

// Contenido de la rejilla de la página: la fila 0 es la cabecera (la cabecera horizontal de
// la vista) y las demás son el cuerpo (filas 0 en adelante del modelo). Los cambios se
// anotan sin avisar a la vista; Publicar avisa una sola vez por todo lo tocado.
class TModelo_Rejilla final : public QAbstractTableModel {
public:
    // Lo que se guarda de cada celda.
    struct TCelda {
        QString Texto;
        Qt::Alignment Alineacion = Qt::AlignLeft;
        QColor Color; // inválido: el color de letra de la rejilla
        bool Negrita = false;
    };

    explicit TModelo_Rejilla(QObject* Padre);

    // Letra de la rejilla, base de la negrita de las celdas.
    void Poner_Fuente(const QFont& Fuente);
    const QFont& Negrita() const { return Fuente_Negrita; }

    // La celda del cuerpo que muestra un índice válido de este modelo, tal como se guarda: el
    // delegado la pinta sin pasar cada papel por un QVariant.
    const TCelda& Celda_Cuerpo(const QModelIndex& Indice) const;

    // Filas y columnas de la rejilla (fila 0 = cabecera). Una celda fuera de la rejilla
    // lanza std::out_of_range.
    void Limpiar_Filas(int Desde, int Hasta);
    void Poner_Texto(int Columna, int Fila, const QString& Texto);
    void Poner_Alineacion(int Columna, int Fila, Qt::Alignment Alineacion);
    void Poner_Color(int Columna, int Fila, const QColor& Color);
    void Poner_Negrita(int Columna, int Fila, bool Negrita);

    // Emite un dataChanged sobre las filas del cuerpo tocadas y un headerDataChanged si se
    // tocó la cabecera; después no queda nada pendiente.
    void Publicar();

    int rowCount(const QModelIndex& Padre = {}) const override;
    int columnCount(const QModelIndex& Padre = {}) const override;
    QVariant data(const QModelIndex& Indice, int Papel) const override;
    QVariant headerData(int Seccion, Qt::Orientation Orientacion, int Papel) const override;
    Qt::ItemFlags flags(const QModelIndex& Indice) const override;

private:
    TCelda& Celda(int Columna, int Fila);
    QVariant Dato(const TCelda& Celda, int Papel, Qt::Alignment Vertical) const;
    void Tocar(int Fila);

    std::array<std::array<TCelda, Columnas>, Filas_Con_Cabecera> Celdas;
    QFont Fuente_Negrita;
    int Primera_Tocada = Filas_Con_Cabecera;
    int Ultima_Tocada = -1;
};
