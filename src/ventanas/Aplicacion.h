#pragma once

class QApplication;

// Nombre de la entrada de escritorio (sin ".desktop") con la que el escritorio agrupa las
// ventanas del programa y su entrada del menú.
inline constexpr const char* Entrada_Escritorio = "ConsultaCedulas";

// Lo que la aplicación dice de sí al escritorio: su entrada de escritorio y su icono (el del
// tema instalado, o el que lleva el ejecutable).
void Preparar_Aplicacion(QApplication& Aplicacion);
