#include "Busqueda_Sin_Ventana.h"

#include "Busqueda.h"
#include "Navegacion.h"
#include "Texto_Error.h"
#include "Ventana_Texto.h"

#include <exception>

int Buscar_Sin_Ventana(const std::string& Numero, const std::vector<std::string>& Carpetas,
                       std::ostream& Salida, std::ostream& Errores) {
    TVentana_Texto Ventana(Numero, Errores);
    // Sin separador de miles: la cédula sale en cifras seguidas.
    TNavegacion Navegacion(Ventana, "");
    try {
        Navegacion.Arrancar(Carpetas);
        if (Ventana.Terminacion_Pedida()) {
            return 1;
        }
        // La caja de búsqueda no hace nada con un texto así; aquí se dice por qué no hay página.
        if (!Solo_Digitos(Numero)) {
            Errores << "ConsultaCedulas: \"" << Numero
                    << "\" no es un número de cédula: solo se admiten cifras\n";
            return 1;
        }
        Navegacion.Buscar();
        Navegacion.Cerrar();
    } catch (const std::exception& Error) {
        Errores << Texto_Caja_Error(Error.what()) << '\n';
        return 1;
    }
    Ventana.Escribir_Pagina(Salida);
    return 0;
}
