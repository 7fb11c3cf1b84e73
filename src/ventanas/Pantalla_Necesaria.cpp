/*
 * Replaces Qt's message handler while an object lives, so that a fatal message ends the process
 * with an explanation and status 1.
 */
#include "Pantalla_Necesaria.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt accepts a plain function, which has no object to ask, so the previous handler is also kept
// here.
QtMessageHandler Manejador_Anterior = nullptr;

constexpr const char* Sin_Pantalla =
    "ConsultaCedulas: la ventana necesita una pantalla gráfica y no hay ninguna a la que\n"
    "conectarse. Sin pantalla, ConsultaCedulas --buscar NÚMERO [CARPETA] (o\n"
    "consultacedulas-buscar NÚMERO [CARPETA]) escribe la página de un número; --help lo explica.\n";

void Atender_Mensaje(QtMsgType Tipo, const QMessageLogContext& Contexto, const QString& Texto) {
    if (Tipo != QtFatalMsg) {
        if (Manejador_Anterior != nullptr) {
            Manejador_Anterior(Tipo, Contexto, Texto);
        }
        return;
    }
    std::fputs(Sin_Pantalla, stderr);
    // Flushed by hand because _Exit need not flush open streams.
    std::fflush(stderr);
    // Sin destructores: la aplicación está a medio crear.
    std::_Exit(1);
}

} // namespace

TPantalla_Necesaria::TPantalla_Necesaria() : Anterior(qInstallMessageHandler(Atender_Mensaje)) {
    Manejador_Anterior = Anterior;
}

// Objects whose lifetimes overlap must be destroyed in reverse order, or an outdated handler is
// put back.
TPantalla_Necesaria::~TPantalla_Necesaria() {
    qInstallMessageHandler(Anterior);
}
