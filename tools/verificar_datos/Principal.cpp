// verificar_datos [CARPETA]: comprueba el Todo.dat y el Ubica.txt de CARPETA (la actual si no
// se da) sin escribir nada. Sale con 0 si los registros están ordenados, 1 si no lo están y 2
// si falta Todo.dat o un archivo no se puede leer.
#include "Error_Verificacion.h"
#include "Escritura_Informe.h"
#include "Verificador_Datos.h"

#include <iostream>

namespace {

constexpr int Salida_Ordenado = 0;
constexpr int Salida_Desordenado = 1;
constexpr int Salida_Error = 2;

} // namespace

int main(int Argumentos, char** Valores) {
    if (Argumentos > 2) {
        std::cerr << "Uso: verificar_datos [CARPETA]\n";
        return Salida_Error;
    }
    try {
        const TInforme_Verificacion Informe = Verificar_Datos(Argumentos == 2 ? Valores[1] : ".");
        Escribir_Informe(std::cout, Informe);
        return Informe.Fichas.Ordenado() ? Salida_Ordenado : Salida_Desordenado;
    } catch (const TError_Verificacion& Error) {
        std::cerr << "verificar_datos: " << Error.what() << "\n";
        return Salida_Error;
    }
}
