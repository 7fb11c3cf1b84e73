#include "Ventana_Sin_Botones.h"

// En Windows basta con las marcas de la ventana (título sin menú de sistema): el marco no
// lleva botones.
void Marco_Sin_Botones(QWidget&) {}
