#pragma once

#include <QString>

class QWidget;

// Título de la aplicación a partir del nombre del ejecutable (sin carpeta): se corta en el
// primer ".", el primer carácter queda igual y el resto pasa a minúsculas.
QString Titulo_De(const QString& Nombre_Ejecutable);
// Título de esta aplicación, sacado del ejecutable en marcha.
QString Titulo_Aplicacion();

// Texto del cuadro de error: se añade "." si el texto no está vacío y el código de su último
// carácter es mayor que el de ".".
QString Texto_Error(const QString& Texto);

// Cuadro modal centrado en la pantalla, sin icono, con un botón Aceptar; espera a que se cierre.
void Mostrar_Mensaje(QWidget* Padre, const QString& Texto);
// Cuadro de error de la aplicación: texto de la excepción con la regla del ".", icono de error.
void Mostrar_Error(QWidget* Padre, const QString& Texto);
