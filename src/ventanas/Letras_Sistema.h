#pragma once

#include <QFont>

// Las letras de las ventanas, pedidas en puntos de Windows a 96 ppp (8 puntos son 11 píxeles de
// cuerpo), en negrita si se pide. En Windows son las del sistema, que se ven como MS Sans Serif de
// 8 puntos: Microsoft Sans Serif, MS Sans Serif o Tahoma, la primera que haya a ese tamaño (y con
// negrita propia, para la negrita); Tahoma para la rejilla. En Linux, Liberation Sans para las dos.
QFont Fuente_Ventanas(int Puntos, bool Negrita = false);
QFont Fuente_Rejilla(int Puntos);
