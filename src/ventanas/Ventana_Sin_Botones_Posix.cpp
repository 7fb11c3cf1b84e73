#include "Atomo_X11.h"
#include "Ventana_Sin_Botones.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <xcb/xcb.h>

namespace {

// Pistas de Motif: qué campos valen, funciones, decoraciones.
constexpr std::uint32_t Valen_Funciones = 1U << 0;
constexpr std::uint32_t Valen_Decoraciones = 1U << 1;
constexpr std::uint32_t Funcion_Redimensionar = 1U << 1;
constexpr std::uint32_t Funcion_Mover = 1U << 2;
constexpr std::uint32_t Decoracion_Borde = 1U << 1;
constexpr std::uint32_t Decoracion_Redimensionar = 1U << 2;
constexpr std::uint32_t Decoracion_Titulo = 1U << 3;

} // namespace

// Con las pistas de Motif: barra de título, borde y asa de redimensionar; solo las funciones
// de mover y redimensionar, así que ni menú ni botones. Hay gestores de ventanas que con la
// barra de título ponen sus botones aunque las funciones no los pidan: se acepta así.
void Marco_Sin_Botones(QWidget& Ventana) {
    xcb_connection_t* Conexion = Conexion_X11();
    if (Conexion == nullptr) {
        return;
    }
    const xcb_atom_t Pistas_Motif = Atomo_X11(Conexion, "_MOTIF_WM_HINTS");
    if (Pistas_Motif == XCB_ATOM_NONE) {
        return;
    }
    const std::array<std::uint32_t, 5> Pistas{
        Valen_Funciones | Valen_Decoraciones, Funcion_Redimensionar | Funcion_Mover,
        Decoracion_Titulo | Decoracion_Redimensionar | Decoracion_Borde, 0, 0};
    xcb_change_property(Conexion, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(Ventana.winId()),
                        Pistas_Motif, Pistas_Motif, 32, static_cast<std::uint32_t>(Pistas.size()),
                        Pistas.data());
    xcb_flush(Conexion);
}
