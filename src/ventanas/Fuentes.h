#pragma once

#include <QFont>

// Liberation Sans de Pixeles píxeles de alto, en negrita si se pide: la letra de las ventanas.
QFont Fuente_Pixeles(int Pixeles, bool Negrita = false);
