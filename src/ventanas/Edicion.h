#pragma once

#include <QString>

// El sistema en que funciona esta edición del programa, como lo nombra la ventana "Acerca de".
QString Sistema_Edicion();
