#include "Busqueda.h"

#include "Error_Conversion.h"
#include "Navegacion.h"

#include <algorithm>
#include <charconv>
#include <string>

bool Solo_Digitos(std::string_view Texto) {
    return !Texto.empty() &&
           std::all_of(Texto.begin(), Texto.end(), [](char C) { return C >= '0' && C <= '9'; });
}

std::int32_t Convertir_Entero(std::string_view Texto) {
    std::int32_t Valor = 0;
    const char* const Fin = Texto.data() + Texto.size();
    if (!Solo_Digitos(Texto) || std::from_chars(Texto.data(), Fin, Valor).ec != std::errc{}) {
        throw TError_Conversion(std::string(Texto));
    }
    return Valor;
}

// Un texto vacío o con algo que no sea una cifra no hace nada.
void TNavegacion::Buscar() {
    const std::string Texto = Ventana.Texto_Busqueda();
    if (!Solo_Digitos(Texto)) {
        return;
    }
    Buscar_Numero(Convertir_Entero(Texto));
}

// Bisección con cotas exclusivas Bajo y Alto: cada sondeo prueba, en este orden, el acierto,
// las dos mitades y el cierre del intervalo. Sin acierto queda la ficha anterior al último
// sondeo. Con menos de dos fichas el primer sondeo cae en el final y no se lee.
// Posicion solo cambia al terminar, así un fallo de E/S deja la página como estaba.
// El tramo leído al final de la bisección vive solo esta orden; la página sale de él si cabe.
void TNavegacion::Buscar_Numero(std::int32_t Numero) {
    TTramo_Fichas Tramo(Archivo_Fichas, Fichas_Tramo);
    std::int32_t Bajo = 1;
    std::int32_t Alto = Total_Fichas;
    std::int32_t Encontrada = 0;
    bool Hecho = false;
    while (!Hecho) {
        const std::int32_t Medio = Bajo + (Alto - Bajo) / 2;
        Archivo_Fichas.Situar(Medio);
        if (Medio >= Total_Fichas) {
            Encontrada = Medio - 1;
            break;
        }
        const std::int32_t Leido = Sondear(Tramo, Medio, Bajo, Alto);
        if (Leido == Numero) {
            Encontrada = Medio;
            Hecho = true;
        }
        if (Leido > Numero) {
            Alto = Medio;
        }
        if (Leido < Numero) {
            Bajo = Medio;
        }
        if (Alto - Bajo < 2) {
            Encontrada = Medio - 1;
            Hecho = true;
        }
    }
    Posicion = Encontrada;
    Mostrar_Pagina(&Tramo);
}

// Los sondeos siguientes caen siempre entre las cotas, que solo se estrechan: en cuanto las
// fichas entre ellas caben en el tramo, se leen todas con una llamada y los sondeos que quedan
// no llaman al sistema. Antes, cada sondeo lee su ficha.
std::int32_t TNavegacion::Sondear(TTramo_Fichas& Tramo, std::int32_t Medio, std::int32_t Bajo,
                                  std::int32_t Alto) {
    const std::int32_t Entre_Cotas = Alto - Bajo - 1;
    if (!Tramo.Contiene(Medio, 1) && Entre_Cotas > 0 && Entre_Cotas <= Tramo.Capacidad()) {
        Tramo.Llenar(Bajo + 1, Entre_Cotas);
    }
    if (Tramo.Contiene(Medio, 1)) {
        return Tramo.Leer(Medio).Numero;
    }
    return Archivo_Fichas.Leer().Numero;
}
