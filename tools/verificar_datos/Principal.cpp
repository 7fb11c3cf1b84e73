// verificar_datos [CARPETA]: comprueba el Todo.dat y el Ubica.txt de CARPETA (la actual si no
// se da) sin escribir nada. Sale con 0 si los registros están ordenados, 1 si no lo están y 2
// si falta Todo.dat, un archivo no se puede leer o la orden está mal escrita. -h, --help y
// --version contestan y salen con 0.
#include "Argumentos_Verificar.h"
#include "Error_Verificacion.h"
#include "Escritura_Informe.h"
#include "Plataforma.h"
#include "Verificador_Datos.h"

#include <iostream>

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
    switch (Orden.Peticion) {
    case TPeticion_Verificacion::Ayuda:
        std::cout << Ayuda_Verificar_Datos();
        return Salida_Ordenado;
    case TPeticion_Verificacion::Version:
        std::cout << "verificar_datos (ConsultaCedulas) " CONSULTA_VERSION "\n";
        return Salida_Ordenado;
    case TPeticion_Verificacion::Verificar:
        break;
    }
    try {
        const TInforme_Verificacion Informe = Verificar_Datos(Orden.Carpeta);
        Escribir_Informe(std::cout, Informe);
        return Informe.Fichas.Ordenado() ? Salida_Ordenado : Salida_Desordenado;
    } catch (const TError_Verificacion& Error) {
        std::cerr << "verificar_datos: " << Error.what() << "\n";
        return Salida_Error;
    }
}
