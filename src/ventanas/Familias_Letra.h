#pragma once

#include <QString>

// Las familias de letra de las ventanas. En Windows, las del sistema: MS Sans Serif para las
// ventanas y Tahoma para la rejilla; en Linux, Liberation Sans para las dos.
QString Familia_Ventanas();
QString Familia_Rejilla();
