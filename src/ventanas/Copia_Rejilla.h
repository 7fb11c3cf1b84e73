#pragma once

class QTableView;

// Da a la rejilla la acción "Copiar" (Ctrl+C con el foco en la rejilla, y su menú contextual):
// deja en el portapapeles las filas seleccionadas como texto que una hoja de cálculo pega en
// filas y columnas. De arriba abajo, una línea por fila terminada en "\n", con los textos de
// sus celdas tal como se ven separados por tabuladores; una fila vacía seleccionada da celdas
// vacías. Sin selección no toca el portapapeles.
void Agregar_Copiar(QTableView& Rejilla);
