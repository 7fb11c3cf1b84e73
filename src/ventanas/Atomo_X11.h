#pragma once

#include <string_view>
#include <xcb/xcb.h>

// La conexión con el servidor X de la aplicación; nula sin X11 (Wayland, o la plataforma sin
// pantalla, que da la interfaz sin conexión).
xcb_connection_t* Conexion_X11();

// El átomo de ese nombre, o XCB_ATOM_NONE si el servidor no lo da.
xcb_atom_t Atomo_X11(xcb_connection_t* Conexion, std::string_view Nombre);
