#include "Memoria_Tablas.h"

// En Windows no hay fork: el banco no puede medir un hijo que cargue cada Ubica.txt con el mismo
// código. Los picos de las tablas grandes se miden en Linux; aquí no hay filas que mostrar.
std::vector<TPico_Tabla> Medir_Picos_Tablas(const TCarpeta_Temporal&) {
    return {};
}
