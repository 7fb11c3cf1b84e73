#pragma once

class QApplication;
class QIcon;

// Nombre de la entrada de escritorio (sin ".desktop"), el identificador de la aplicación, con
// el que el escritorio agrupa las ventanas del programa y su entrada del menú.
inline constexpr const char* Entrada_Escritorio = "org.example.ConsultaCedulas";
// Nombre de la aplicación, que X11 da como clase de sus ventanas (StartupWMClass de la entrada),
// se llame como se llame el ejecutable.
inline constexpr const char* Nombre_Aplicacion = "ConsultaCedulas";

// El icono que lleva el ejecutable, dibujado a cada lado de 16 a 256 píxeles.
QIcon Icono_Programa();

// Lo que la aplicación dice de sí al escritorio: su nombre, su entrada de escritorio y su icono
// (el del tema instalado, o el que lleva el ejecutable); y su letra, la de las ventanas.
void Preparar_Aplicacion(QApplication& Aplicacion);
