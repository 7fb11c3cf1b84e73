#pragma once

#include <functional>

class QWidget;

// Llama a Aviso (después, desde el bucle de mensajes) cada vez que el gestor de ventanas dice
// que ha cambiado el marco de la Ventana; Qt ya lo sabe entonces. Donde el marco se conoce al
// crear la ventana no hay nada que avisar. El aviso vive lo que la Ventana.
void Avisar_Al_Enmarcar(QWidget& Ventana, std::function<void()> Aviso);
