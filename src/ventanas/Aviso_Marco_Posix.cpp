#include "Atomo_X11.h"
#include "Aviso_Marco.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <utility>
#include <xcb/xcb.h>

namespace {

// Mira los cambios de propiedades de X11 y avisa de los de _NET_FRAME_EXTENTS de su ventana.
class TVigia_Marco final : public QObject, public QAbstractNativeEventFilter {
public:
    TVigia_Marco(QWidget& Ventana, xcb_atom_t Extensiones, std::function<void()> Aviso)
        : QObject(&Ventana), Ventana(Ventana), Extensiones(Extensiones), Aviso(std::move(Aviso)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~TVigia_Marco() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(TVigia_Marco)

    // El aviso va a la cola: Qt atiende el mismo evento después de este filtro.
    bool nativeEventFilter(const QByteArray& Tipo, void* Mensaje, qintptr*) override {
        if (Tipo != "xcb_generic_event_t") {
            return false;
        }
        const auto* Evento = static_cast<const xcb_generic_event_t*>(Mensaje);
        if ((Evento->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* Cambio = static_cast<const xcb_property_notify_event_t*>(Mensaje);
        if (Cambio->atom == Extensiones && Ventana.internalWinId() != 0 &&
            Cambio->window == static_cast<xcb_window_t>(Ventana.internalWinId())) {
            QMetaObject::invokeMethod(this, Aviso, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& Ventana;
    xcb_atom_t Extensiones;
    std::function<void()> Aviso;
};

} // namespace

void Avisar_Al_Enmarcar(QWidget& Ventana, std::function<void()> Aviso) {
    xcb_connection_t* Conexion = Conexion_X11();
    if (Conexion == nullptr) {
        return;
    }
    const xcb_atom_t Extensiones = Atomo_X11(Conexion, "_NET_FRAME_EXTENTS");
    if (Extensiones != XCB_ATOM_NONE) {
        new TVigia_Marco(Ventana, Extensiones, std::move(Aviso));
    }
}
