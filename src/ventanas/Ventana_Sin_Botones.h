#pragma once

class QWidget;

// Pide al sistema de ventanas un marco con título, redimensionable, sin menú de sistema ni
// botones de minimizar, maximizar o cerrar. Se llama con la ventana ya creada y antes de que
// aparezca.
void Marco_Sin_Botones(QWidget& Ventana);
