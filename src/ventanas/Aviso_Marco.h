#pragma once

#include <QMargins>
#include <functional>
#include <optional>

class QWidget;

// El marco que el sistema de ventanas pone a una ventana, tal como él lo dice: con X11, el que
// publica el gestor de ventanas en _NET_FRAME_EXTENTS; en los demás, el que Qt sabe desde que
// crea la ventana.

// El marco que tendrá la Ventana, ya creada, con sus pistas puestas y aún sin mostrar. Con X11
// se le pide al gestor de ventanas y se espera un momento a que conteste. Nada si no se sabe
// (sin gestor de ventanas, o con uno que no contesta a tiempo).
std::optional<QMargins> Pedir_Marco(QWidget& Ventana);

// Llama a Aviso (después, desde el bucle de mensajes) con el marco nuevo cada vez que el gestor
// de ventanas lo publica. Donde el marco se conoce al crear la ventana no hay nada que avisar.
// El aviso vive lo que la Ventana.
void Avisar_Al_Enmarcar(QWidget& Ventana, std::function<void(QMargins)> Aviso);
