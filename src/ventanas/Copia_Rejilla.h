#pragma once

class QTableView;

// Da a la rejilla la acción "Copiar" (Ctrl+C con el foco en la rejilla, y su menú contextual):
// deja en el portapapeles las filas seleccionadas como texto que una hoja de cálculo pega en
// filas y columnas. De arriba abajo, una línea por fila terminada en "\n", con los textos de
// sus celdas tal como se ven, sin caracteres de control (Texto_Visible.h: ni un tabulador ni un
// salto dentro de un nombre parten la fila), separados por tabuladores, salvo la
// Columna_Numero: su número va en cifras, sin separador de miles (el cero, que se ve vacío,
// como "0"), y así se puede pegar en la caja de búsqueda. Las filas vacías (la última de la
// rejilla, las que quedan tras el final del archivo) no se copian; si no queda ninguna, no toca
// el portapapeles.
void Agregar_Copiar(QTableView& Rejilla, int Columna_Numero);
