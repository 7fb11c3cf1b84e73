// verificar_datos [CARPETA]: comprueba el Todo.dat y el Ubica.txt de CARPETA (la actual si no
// se da) sin escribir nada. Sale con 0 si los registros están ordenados, 1 si no lo están y 2
// si falta Todo.dat, un archivo no se puede leer, el informe no se puede escribir o la orden
// está mal escrita. -h, --help y
// --version contestan y salen con 0.
#include "Argumentos_Verificar.h"
#include "Error_Verificacion.h"
#include "Escritura_Informe.h"
#include "Plataforma.h"
#include "Salida_Orden.h"
#include "Verificador_Datos.h"

#include <iostream>
#include <ostream>

namespace {

constexpr int Salida_Ordenado = 0;
constexpr int Salida_Desordenado = 1;
constexpr int Salida_Error = 2;

} // namespace

int main(int Argumentos, char** Valores) {
    TOrden_Verificacion Orden;
    try {
        Orden =
            Interpretar_Orden_Verificacion(Plataforma::Argumentos_Programa(Argumentos, Valores));
    } catch (const TError_Orden_Verificacion& Error) {
        std::cerr << "verificar_datos: " << Error.what() << '\n' << Uso_Verificar_Datos << '\n';
        return Salida_Error;
    }
    try {
        switch (Orden.Peticion) {
        case TPeticion_Verificacion::Ayuda:
            Escribir_Salida_Estandar(Ayuda_Verificar_Datos());
            return Salida_Ordenado;
        case TPeticion_Verificacion::Version:
            Escribir_Salida_Estandar("verificar_datos (ConsultaCedulas) " CONSULTA_VERSION "\n");
            return Salida_Ordenado;
        case TPeticion_Verificacion::Verificar:
            break;
        }
        const TInforme_Verificacion Informe = Verificar_Datos(Orden.Carpeta);
        TSalida_Orden Bufer(TCanal::Estandar);
        std::ostream Salida(&Bufer);
        Escribir_Informe(Salida, Informe);
        Bufer.Cerrar();
        return Informe.Fichas.Ordenado() ? Salida_Ordenado : Salida_Desordenado;
    } catch (const std::exception& Error) {
        std::cerr << "verificar_datos: " << Error.what() << "\n";
        return Salida_Error;
    }
}
