/*
 * Drives a navigation over a window that does nothing through a fixed sequence of moves and one
 * search, so drawing adds nothing to the peak.
 */
#include "Recorrido_Memoria.h"

#include "Navegacion.h"
#include "Ventana_Nula.h"

void Recorrer_Para_Memoria(const std::string& Carpeta) {
    TVentana_Nula Ventana;
    TNavegacion Navegacion(Ventana, ".");
    Navegacion.Arrancar(Carpeta);
    for (int Pagina = 0; Pagina < 10; ++Pagina) {
        Navegacion.Avanzar_Pagina();
    }
    Navegacion.Ir_Ultima();
    Navegacion.Retroceder_Pagina();
    Navegacion.Ir_Primera();
    Navegacion.Buscar_Numero(1'000'100);
    Navegacion.Cerrar();
}
