#pragma once

#include <QFont>

// Las letras de las ventanas, pedidas en puntos de Windows a 96 ppp (8 puntos son 11 píxeles de
// cuerpo), en negrita si se pide. En Windows son las del sistema: MS Sans Serif para las ventanas
// y Tahoma para la rejilla; en Linux, Liberation Sans para las dos.
QFont Fuente_Ventanas(int Puntos, bool Negrita = false);
QFont Fuente_Rejilla(int Puntos);
