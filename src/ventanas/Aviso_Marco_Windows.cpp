#include "Aviso_Marco.h"

// En Windows el marco se conoce al crear la ventana: no hay nada que esperar.
void Avisar_Al_Enmarcar(QWidget&, std::function<void()>) {}
