#pragma once

#include "Forma_Rejilla.h"

#include <QTableView>

class TModelo_Rejilla;

// La rejilla de la página: vista de tabla sobre TModelo_Rejilla, con la cabecera fija como
// fila 0, filas de 17 píxeles, líneas plateadas, selección de filas enteras (un intervalo
// arrastrando), sin edición y con las dos barras de desplazamiento. Ctrl+C y su menú contextual
// copian las filas seleccionadas. Tab sale de ella al control siguiente.
class TRejilla final : public QTableView {
public:
    static constexpr int Alto_Fila = 17;

    TRejilla(QWidget* Padre, const QString& Nombre, const QFont& Fuente);

    TModelo_Rejilla& Modelo() const { return *Contenido; }

    // Ancho de la celda; la línea de la rejilla (1 píxel) va aparte, como en el alto de fila.
    // Una columna que no existe lanza std::out_of_range.
    void Poner_Ancho(int Columna, int Ancho);

    // Toma el fondo y la letra del cuerpo del Tema, salvo que su fondo no deje leer la Letra_Fija
    // de algunas celdas (un tema oscuro): entonces el cuerpo pasa a fondo claro y letra oscura.
    void Tomar_Colores(const QPalette& Tema, const QColor& Letra_Fija);

protected:
    void paintEvent(QPaintEvent* Evento) override;

private:
    void Pintar_Lineas();

    TModelo_Rejilla* Contenido;
};
