// El proceso hijo de Pico_De_Hijo en Windows: recorre la carpeta dada y termina con 0.
#include "Recorrido_Memoria.h"

#include <exception>

int main(int Cantidad, char** Valores) {
    if (Cantidad != 2) {
        return 2;
    }
    try {
        Recorrer_Para_Memoria(Valores[1]);
    } catch (const std::exception&) {
        return 1;
    }
    return 0;
}
