#include "Orden_Sin_Ventana.h"

#include "Busqueda_Sin_Ventana.h"
#include "Carpetas_Datos.h"
#include "Salida_Orden.h"
#include "Texto_Error.h"

#include <exception>
#include <ostream>

namespace {

int Atender(const TOrden_Programa& Orden, const TTextos_Orden& Textos, std::ostream& Salida,
            std::ostream& Errores) {
    switch (Orden.Accion) {
    case TAccion_Programa::Ayuda:
        Salida << Textos.Ayuda();
        return 0;
    case TAccion_Programa::Version:
        Salida << Textos.Version;
        return 0;
    case TAccion_Programa::Buscar:
    case TAccion_Programa::Ventana:
        break;
    }
    return Buscar_Sin_Ventana(Orden.Numero, Carpetas_Datos(Orden), Salida, Errores);
}

} // namespace

int Atender_Sin_Ventana(const TOrden_Programa& Orden, const TTextos_Orden& Textos) {
    TSalida_Orden Bufer_Salida(TCanal::Estandar);
    TSalida_Orden Bufer_Errores(TCanal::Errores);
    std::ostream Salida(&Bufer_Salida);
    std::ostream Errores(&Bufer_Errores);
    // Cada mensaje sale entero en cuanto se escribe, antes que la página.
    Errores << std::unitbuf;
    int Estado = 1;
    // Lo que sería el cuadro de error va a la salida de errores.
    try {
        Estado = Atender(Orden, Textos, Salida, Errores);
    } catch (const std::exception& Error) {
        Errores << Texto_Caja_Error(Error.what()) << '\n';
    }
    try {
        Bufer_Salida.Cerrar();
    } catch (const std::exception& Error) {
        Errores << Textos.Nombre << ": " << Texto_Caja_Error(Error.what()) << '\n';
        Estado = 1;
    }
    return Estado;
}
