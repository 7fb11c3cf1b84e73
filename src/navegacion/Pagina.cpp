#include "Navegacion.h"

#include <algorithm>
#include <array>

namespace {

constexpr int Columnas = 5;
constexpr std::array<int, Columnas> Anchos{75, 75, 145, 145, 145};
constexpr std::array<const char*, Columnas> Cabeceras{"Cédula", "Cód.Geograf.", "Estado",
                                                      "Distrito", "Municipio"};

} // namespace

void TNavegacion::Preparar_Rejilla() {
    Ventana.Limpiar_Filas(1, Ventana.Filas_Rejilla() - 1);
    for (int Columna = 0; Columna < Columnas; ++Columna) {
        Ventana.Ancho_Columna(Columna, Anchos[Columna]);
    }
    for (int Columna = 0; Columna < Columnas; ++Columna) {
        Ventana.Texto_Celda(Columna, 0, Cabeceras[Columna]);
    }
    for (int Columna = 0; Columna < Columnas; ++Columna) {
        Ventana.Alineacion_Celda(Columna, 0, TAlineacion::Centro);
    }
}

// Una posición negativa pasa a 1 (el 0 se queda); después nada pasa de la última página.
// Con menos de una página de fichas la última página empieza en 0.
std::int32_t TNavegacion::Acotar(std::int64_t Nueva) const {
    if (Nueva < 0) {
        Nueva = 1;
    }
    const std::int64_t Ultima = std::int64_t{Total_Fichas} - Filas_Pagina;
    if (Nueva > Ultima) {
        Nueva = Ultima;
    }
    return static_cast<std::int32_t>(std::max<std::int64_t>(Nueva, 0));
}

// La rejilla no se toca hasta que Situar ha salido bien; si falla una lectura, quedan
// escritas las filas anteriores y el contador sin cambiar.
void TNavegacion::Mostrar_Pagina() {
    Posicion = Acotar(Posicion);
    Archivo_Fichas.Situar(Posicion);
    Ventana.Limpiar_Filas(1, Ventana.Filas_Rejilla() - 1);
    const auto Fichas = std::min<std::int64_t>(Filas_Pagina, std::int64_t{Total_Fichas} - Posicion);
    for (int Fila = 1; Fila <= Fichas; ++Fila) {
        Mostrar_Ficha(Fila, Archivo_Fichas.Leer());
    }
    Mostrar_Contador();
}

// Los nombres se guardan en Windows-1252 y solo se convierten aquí, al mostrarlos.
void TNavegacion::Mostrar_Ficha(int Fila, const TFicha& Ficha) {
    const std::string Codigo = Codigo_Texto(Ficha);
    const TUbicacion Ubicacion = Lista_Geografia.Buscar(Codigo);
    Ventana.Alineacion_Celda(0, Fila, TAlineacion::Derecha);
    Ventana.Alineacion_Celda(1, Fila, TAlineacion::Centro);
    Ventana.Texto_Celda(0, Fila, Formato_Numero(Ficha.Numero, Separador));
    Ventana.Texto_Celda(1, Fila, Codigo);
    Ventana.Texto_Celda(2, Fila, Windows1252_A_Utf8(Ubicacion.Estado));
    Ventana.Texto_Celda(3, Fila, Windows1252_A_Utf8(Ubicacion.Distrito));
    Ventana.Texto_Celda(4, Fila, Windows1252_A_Utf8(Ubicacion.Municipio));
    Ventana.Color_Celda(0, Fila, Color_Azul);
    Ventana.Negrita_Celda(0, Fila, true);
}

void TNavegacion::Mostrar_Contador() {
    Ventana.Texto_Contador(Formato_Numero(Total_Fichas, Separador) + " / " +
                           Formato_Numero(Posicion, Separador));
}
