#pragma once

class QApplication;
class QIcon;

// Nombre de la entrada de escritorio (sin ".desktop") con la que el escritorio agrupa las
// ventanas del programa y su entrada del menú.
inline constexpr const char* Entrada_Escritorio = "ConsultaCedulas";

// El icono que lleva el ejecutable, dibujado a cada lado de 16 a 256 píxeles.
QIcon Icono_Programa();

// Lo que la aplicación dice de sí al escritorio: su entrada de escritorio y su icono (el del
// tema instalado, o el que lleva el ejecutable); y su letra, la de las ventanas.
void Preparar_Aplicacion(QApplication& Aplicacion);
