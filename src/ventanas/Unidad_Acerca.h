#pragma once

#include <QDialog>

// La ventana "Acerca de": se crea oculta y se muestra de forma modal desde la principal.
// Por ahora está vacía.
class TForma_Acerca final : public QDialog {
public:
    explicit TForma_Acerca(QWidget* Padre);
};
