/*
 * Reaches the X server through Qt's own connection and turns names into atoms, waiting for each
 * reply.
 */
#include "Atomo_X11.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

xcb_connection_t* Conexion_X11() {
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return X11 != nullptr ? X11->connection() : nullptr;
}

xcb_atom_t Atomo_X11(xcb_connection_t* Conexion, std::string_view Nombre) {
    const auto Pedido =
        xcb_intern_atom(Conexion, 0, static_cast<std::uint16_t>(Nombre.size()), Nombre.data());
    // xcb allocates the reply with malloc, and the caller has to release it with free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> Respuesta(
        xcb_intern_atom_reply(Conexion, Pedido, nullptr), &std::free);
    return Respuesta ? Respuesta->atom : xcb_atom_t{XCB_ATOM_NONE};
}
