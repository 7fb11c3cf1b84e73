#pragma once

#include <exception>

class QWidget;

// Muestra en el cuadro de error el texto de una excepción capturada. Nunca lanza.
void Mostrar_Excepcion(QWidget* Padre, std::exception_ptr Excepcion) noexcept;

// La única puerta entre Qt y nuestro código: todo lo que Qt llama (ranuras, lambdas,
// eventos, temporizadores) pasa por aquí, para que ninguna excepción cruce el código de Qt.
// Ejecuta Rutina y después Al_Terminar, lance o no; si alguno lanza, muestra el cuadro de
// error cuando ambos han terminado.
template <typename TRutina, typename TFinal>
void Guardar(QWidget* Padre, TRutina&& Rutina, TFinal&& Al_Terminar) noexcept {
    std::exception_ptr Excepcion;
    try {
        Rutina();
    } catch (...) {
        Excepcion = std::current_exception();
    }
    try {
        Al_Terminar();
    } catch (...) {
        if (!Excepcion) {
            Excepcion = std::current_exception();
        }
    }
    if (Excepcion) {
        Mostrar_Excepcion(Padre, Excepcion);
    }
}

template <typename TRutina> void Guardar(QWidget* Padre, TRutina&& Rutina) noexcept {
    Guardar(Padre, Rutina, [] {});
}
