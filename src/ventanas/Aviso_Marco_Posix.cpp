#include "Aspecto.h"
#include "Atomo_X11.h"
#include "Aviso_Marco.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>
#include <xcb/xcb.h>

namespace {

using TRespuesta = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// Lo que el gestor de ventanas contesta a un pedido de marco suele llegar en un par de
// milisegundos; si tarda más que esto, el marco se ajusta cuando llegue.
constexpr auto Espera_Marco = std::chrono::milliseconds(250);
constexpr auto Pausa_Consulta = std::chrono::milliseconds(1);

TRespuesta Propiedad(xcb_connection_t* Conexion, xcb_window_t Ventana, xcb_atom_t Nombre,
                     xcb_atom_t Tipo, std::uint32_t Largo) {
    return {xcb_get_property_reply(
                Conexion, xcb_get_property(Conexion, 0, Ventana, Nombre, Tipo, 0, Largo), nullptr),
            &std::free};
}

// _NET_FRAME_EXTENTS de la ventana (izquierda, derecha, arriba y abajo), en píxeles de la
// pantalla.
std::optional<QMargins> Leer_Marco(xcb_connection_t* Conexion, xcb_window_t Ventana,
                                   xcb_atom_t Extensiones) {
    const TRespuesta Respuesta = Propiedad(Conexion, Ventana, Extensiones, XCB_ATOM_CARDINAL, 4);
    if (!Respuesta || Respuesta->type != XCB_ATOM_CARDINAL || Respuesta->format != 32 ||
        xcb_get_property_value_length(Respuesta.get()) != 4 * sizeof(std::uint32_t)) {
        return std::nullopt;
    }
    const auto* Lados = static_cast<const std::uint32_t*>(xcb_get_property_value(Respuesta.get()));
    const auto Lado = [Lados](int Indice) {
        return static_cast<int>(std::min<std::uint32_t>(Lados[Indice], 0x7FFF));
    };
    return QMargins(Lado(0), Lado(2), Lado(1), Lado(3));
}

// El marco en los píxeles de la ventana para Qt, que a una escala distinta de 1 no son los de
// la pantalla.
std::optional<QMargins> En_Ventana(std::optional<QMargins> Marco, const QWidget& Ventana) {
    const qreal Escala = Ventana.devicePixelRatio();
    if (!Marco || Escala == 1) {
        return Marco;
    }
    const auto Lado = [Escala](int Pixeles) { return qRound(Pixeles / Escala); };
    return QMargins(Lado(Marco->left()), Lado(Marco->top()), Lado(Marco->right()),
                    Lado(Marco->bottom()));
}

xcb_window_t Raiz_De(xcb_connection_t* Conexion, xcb_window_t Ventana) {
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> Geometria(
        xcb_get_geometry_reply(Conexion, xcb_get_geometry(Conexion, Ventana), nullptr), &std::free);
    return Geometria ? Geometria->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Si hay un gestor de ventanas que dice admitir el átomo (_NET_SUPPORTED de la raíz).
bool Gestor_Admite(xcb_connection_t* Conexion, xcb_window_t Raiz, xcb_atom_t Atomo) {
    constexpr std::uint32_t Maximo_Atomos = 4096;
    const TRespuesta Respuesta = Propiedad(Conexion, Raiz, Atomo_X11(Conexion, "_NET_SUPPORTED"),
                                           XCB_ATOM_ATOM, Maximo_Atomos);
    if (!Respuesta || Respuesta->type != XCB_ATOM_ATOM || Respuesta->format != 32) {
        return false;
    }
    const auto* Atomos = static_cast<const xcb_atom_t*>(xcb_get_property_value(Respuesta.get()));
    const auto Cantidad = static_cast<std::size_t>(xcb_get_property_value_length(Respuesta.get())) /
                          sizeof(xcb_atom_t);
    return std::find(Atomos, Atomos + Cantidad, Atomo) != Atomos + Cantidad;
}

// _NET_REQUEST_FRAME_EXTENTS: el gestor publica el marco que pondrá a la ventana sin mostrarla.
void Enviar_Pedido(xcb_connection_t* Conexion, xcb_window_t Raiz, xcb_window_t Ventana,
                   xcb_atom_t Pedido) {
    xcb_client_message_event_t Mensaje{};
    Mensaje.response_type = XCB_CLIENT_MESSAGE;
    Mensaje.format = 32;
    Mensaje.window = Ventana;
    Mensaje.type = Pedido;
    xcb_send_event(Conexion, 0, Raiz,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&Mensaje));
    xcb_flush(Conexion);
}

// Mira los cambios de propiedades de X11 y avisa con el marco nuevo de los de
// _NET_FRAME_EXTENTS de su ventana.
class TVigia_Marco final : public QObject, public QAbstractNativeEventFilter {
public:
    TVigia_Marco(QWidget& Ventana, xcb_connection_t* Conexion, xcb_atom_t Extensiones,
                 std::function<void(QMargins)> Aviso)
        : QObject(&Ventana), Ventana(Ventana), Conexion(Conexion), Extensiones(Extensiones),
          Aviso(std::move(Aviso)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~TVigia_Marco() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(TVigia_Marco)

    // El aviso va a la cola: la ventana no cambia mientras Qt reparte el evento.
    bool nativeEventFilter(const QByteArray& Tipo, void* Mensaje, qintptr*) override {
        if (Tipo != "xcb_generic_event_t") {
            return false;
        }
        const auto* Evento = static_cast<const xcb_generic_event_t*>(Mensaje);
        if ((Evento->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* Cambio = static_cast<const xcb_property_notify_event_t*>(Mensaje);
        if (Cambio->atom != Extensiones || Ventana.internalWinId() == 0 ||
            Cambio->window != static_cast<xcb_window_t>(Ventana.internalWinId())) {
            return false;
        }
        if (const auto Marco =
                En_Ventana(Leer_Marco(Conexion, Cambio->window, Extensiones), Ventana)) {
            QMetaObject::invokeMethod(
                this, [this, Nuevo = *Marco] { Aviso(Nuevo); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& Ventana;
    xcb_connection_t* Conexion;
    xcb_atom_t Extensiones;
    std::function<void(QMargins)> Aviso;
};

} // namespace

// Sin X11 (Wayland, o la plataforma sin pantalla), el marco que sabe Qt.
std::optional<QMargins> Pedir_Marco(QWidget& Ventana) {
    xcb_connection_t* Conexion = Conexion_X11();
    if (Conexion == nullptr) {
        const QMargins Marco = Marco_De(Ventana);
        return Marco.isNull() ? std::nullopt : std::optional<QMargins>(Marco);
    }
    const auto Id = static_cast<xcb_window_t>(Ventana.winId());
    const xcb_atom_t Extensiones = Atomo_X11(Conexion, "_NET_FRAME_EXTENTS");
    if (auto Marco = Leer_Marco(Conexion, Id, Extensiones)) {
        return En_Ventana(Marco, Ventana);
    }
    const xcb_window_t Raiz = Raiz_De(Conexion, Id);
    const xcb_atom_t Pedido = Atomo_X11(Conexion, "_NET_REQUEST_FRAME_EXTENTS");
    if (Raiz == XCB_WINDOW_NONE || !Gestor_Admite(Conexion, Raiz, Pedido)) {
        return std::nullopt;
    }
    Enviar_Pedido(Conexion, Raiz, Id, Pedido);
    const auto Fin = std::chrono::steady_clock::now() + Espera_Marco;
    while (std::chrono::steady_clock::now() < Fin) {
        if (auto Marco = Leer_Marco(Conexion, Id, Extensiones)) {
            return En_Ventana(Marco, Ventana);
        }
        std::this_thread::sleep_for(Pausa_Consulta);
    }
    return std::nullopt;
}

void Avisar_Al_Enmarcar(QWidget& Ventana, std::function<void(QMargins)> Aviso) {
    xcb_connection_t* Conexion = Conexion_X11();
    if (Conexion == nullptr) {
        return;
    }
    const xcb_atom_t Extensiones = Atomo_X11(Conexion, "_NET_FRAME_EXTENTS");
    if (Extensiones != XCB_ATOM_NONE) {
        new TVigia_Marco(Ventana, Conexion, Extensiones, std::move(Aviso));
    }
}
