#include "Guardia.h"

#include "Cuadros.h"

#include <QString>
#include <cstdio>
#include <stdexcept>

namespace {

QString Texto_De(std::exception_ptr Excepcion) {
    try {
        std::rethrow_exception(Excepcion);
    } catch (const std::exception& Error) {
        return QString::fromUtf8(Error.what());
    } catch (...) {
        return QStringLiteral("Error desconocido");
    }
}

} // namespace

void Mostrar_Excepcion(QWidget* Padre, std::exception_ptr Excepcion) noexcept {
    try {
        Mostrar_Error(Padre, Texto_De(Excepcion));
    } catch (...) {
        // Sin memoria ni para el cuadro: solo queda avisar por la salida de errores.
        std::fputs("No se pudo mostrar el cuadro de error\n", stderr);
    }
}
