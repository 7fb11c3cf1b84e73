#include "Navegacion.h"

// Cada movimiento se calcula en 64 bits y se acota antes de guardarlo, así ningún paso
// desborda la posición; después se dibuja la página.
void TNavegacion::Mover_A(std::int64_t Nueva) {
    Posicion = Acotar(Nueva);
    Mostrar_Pagina();
}

void TNavegacion::Ir_Primera() {
    Mover_A(1);
}

void TNavegacion::Retroceder_Pagina() {
    Mover_A(std::int64_t{Posicion} - Ventana.Paso_Pagina());
}

void TNavegacion::Retroceder_Ficha() {
    Mover_A(std::int64_t{Posicion} - 1);
}

void TNavegacion::Avanzar_Ficha() {
    Mover_A(std::int64_t{Posicion} + 1);
}

void TNavegacion::Avanzar_Pagina() {
    Mover_A(std::int64_t{Posicion} + Ventana.Paso_Pagina());
}

void TNavegacion::Ir_Ultima() {
    Mover_A(std::int64_t{Total_Fichas} - Filas_Pagina);
}
