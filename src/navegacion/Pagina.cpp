#include "Navegacion.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {

constexpr int Columnas = 5;
constexpr std::array<int, Columnas> Anchos{75, 75, 145, 145, 145};
constexpr std::array<const char*, Columnas> Cabeceras{"Cédula", "Cód.Geograf.", "Estado",
                                                      "Distrito", "Municipio"};

// Pide a la memoria el principio y el final de un texto que se va a leer enseguida.
void Anticipar(std::string_view Texto) {
    if (!Texto.empty()) {
        __builtin_prefetch(Texto.data());
        __builtin_prefetch(Texto.data() + Texto.size() - 1);
    }
}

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

void TNavegacion::Mostrar_Pagina() {
    Mostrar_Pagina(nullptr);
}

// La rejilla no se toca hasta que Situar ha salido bien. Primero se leen las fichas, después se
// escriben las filas; si falla una lectura, se escriben las filas de las fichas ya leídas, el
// contador se queda como estaba y el error sigue su camino.
void TNavegacion::Mostrar_Pagina(TTramo_Fichas* Tramo) {
    Posicion = Acotar(Posicion);
    Archivo_Fichas.Situar(Posicion);
    Ventana.Limpiar_Filas(1, Ventana.Filas_Rejilla() - 1);
    const auto Fichas = static_cast<int>(
        std::min<std::int64_t>(Filas_Pagina, std::int64_t{Total_Fichas} - Posicion));
    std::array<TFicha, Filas_Pagina> Pagina;
    int Leidas = 0;
    std::exception_ptr Fallo;
    if (Tramo != nullptr && Tramo->Contiene(Posicion, Fichas)) {
        for (; Leidas < Fichas; ++Leidas) {
            Pagina[Leidas] = Tramo->Leer(std::int64_t{Posicion} + Leidas);
        }
    } else {
        try {
            for (; Leidas < Fichas; ++Leidas) {
                Pagina[Leidas] = Archivo_Fichas.Leer();
            }
        } catch (...) {
            Fallo = std::current_exception();
        }
    }
    Mostrar_Fichas(std::span(Pagina.data(), static_cast<std::size_t>(Leidas)));
    if (Fallo) {
        std::rethrow_exception(Fallo);
    }
    Mostrar_Contador();
}

void TNavegacion::Mostrar_Fichas(std::span<const TFicha> Fichas) {
    std::array<std::string_view, Filas_Pagina> Claves;
    std::array<TUbicacion, Filas_Pagina> Ubicaciones;
    for (std::size_t Fila = 0; Fila < Fichas.size(); ++Fila) {
        Codigos_Pagina[Fila].clear();
        Codigo_Texto(Fichas[Fila], Codigos_Pagina[Fila]);
        Claves[Fila] = Codigos_Pagina[Fila];
    }
    Lista_Geografia.Buscar_Varias(std::span(Claves.data(), Fichas.size()), Ubicaciones);
    // Los nombres de todas las filas se piden a la memoria antes de convertir el primero.
    for (std::size_t Fila = 0; Fila < Fichas.size(); ++Fila) {
        Anticipar(Ubicaciones[Fila].Estado);
        Anticipar(Ubicaciones[Fila].Municipio);
    }
    for (std::size_t Fila = 0; Fila < Fichas.size(); ++Fila) {
        Mostrar_Fila(static_cast<int>(Fila) + 1, Fichas[Fila], Codigos_Pagina[Fila],
                     Ubicaciones[Fila]);
    }
}

void TNavegacion::Mostrar_Fila(int Fila, const TFicha& Ficha, const std::string& Codigo,
                               const TUbicacion& Ubicacion) {
    Ventana.Alineacion_Celda(0, Fila, TAlineacion::Derecha);
    Ventana.Alineacion_Celda(1, Fila, TAlineacion::Centro);
    Bufer_Celda.clear();
    Formato_Numero(Ficha.Numero, Separador, Bufer_Celda);
    Ventana.Texto_Celda(0, Fila, Bufer_Celda);
    Ventana.Texto_Celda(1, Fila, Codigo);
    Mostrar_Nombre(2, Fila, Ubicacion.Estado);
    Mostrar_Nombre(3, Fila, Ubicacion.Distrito);
    Mostrar_Nombre(4, Fila, Ubicacion.Municipio);
    Ventana.Color_Celda(0, Fila, Color_Azul);
    Ventana.Negrita_Celda(0, Fila, true);
}

// Los nombres se guardan en Windows-1252 y solo se convierten aquí, al mostrarlos.
void TNavegacion::Mostrar_Nombre(int Columna, int Fila, std::string_view Nombre) {
    Bufer_Celda.clear();
    Windows1252_A_Utf8(Nombre, Bufer_Celda);
    Ventana.Texto_Celda(Columna, Fila, Bufer_Celda);
}

void TNavegacion::Mostrar_Contador() {
    Bufer_Contador.clear();
    Formato_Numero(Total_Fichas, Separador, Bufer_Contador);
    Bufer_Contador += " / ";
    Formato_Numero(Posicion, Separador, Bufer_Contador);
    Ventana.Texto_Contador(Bufer_Contador);
}
