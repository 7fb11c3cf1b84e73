#include "Navegacion.h"
#include "Texto.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>

namespace {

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

// Primero se buscan los códigos de todas las filas y se preparan todos sus textos; después se
// escriben las filas, cada una con sus llamadas a la ventana seguidas. Un nombre de millones de
// caracteres se muestra cortado.
void TNavegacion::Mostrar_Fichas(std::span<const TFicha> Fichas) {
    std::array<TUbicacion, Filas_Pagina> Ubicaciones;
    Lista_Geografia.Buscar_Varias(Fichas, Ubicaciones);
    for (TUbicacion& Ubicacion : Ubicaciones) {
        Ubicacion = {Nombre_Visible(Ubicacion.Estado), Nombre_Visible(Ubicacion.Distrito),
                     Nombre_Visible(Ubicacion.Municipio)};
    }
    Preparar_Textos(Fichas, std::span(Ubicaciones.data(), Fichas.size()));
    for (std::size_t Fila = 0; Fila < Fichas.size(); ++Fila) {
        Mostrar_Fila(static_cast<int>(Fila) + 1, Filas_Preparadas[Fila].Celdas);
    }
}

// Los textos de la página van seguidos en Bufer_Pagina, que solo crece cuando una página pide
// más sitio que todas las anteriores. Los nombres se guardan en Windows-1252 y solo se
// convierten aquí, al mostrarlos.
void TNavegacion::Preparar_Textos(std::span<const TFicha> Fichas,
                                  std::span<const TUbicacion> Ubicaciones) {
    std::size_t Necesario = 0;
    for (const TUbicacion& Ubicacion : Ubicaciones) {
        // Los nombres de todas las filas se piden a la memoria antes de convertir el primero.
        Anticipar(Ubicacion.Estado);
        Anticipar(Ubicacion.Municipio);
        Necesario += Espacio_Numero(Separador) + Espacio_Utf8(Ubicacion.Estado.size()) +
                     Espacio_Utf8(Ubicacion.Distrito.size()) +
                     Espacio_Utf8(Ubicacion.Municipio.size());
    }
    if (Bufer_Pagina.size() < Necesario) {
        Bufer_Pagina.resize(Necesario);
    }
    char* Salida = Bufer_Pagina.data();
    const auto Hasta = [&Salida](char* Fin) {
        const std::string_view Texto(Salida, static_cast<std::size_t>(Fin - Salida));
        Salida = Fin;
        return Texto;
    };
    for (std::size_t Fila = 0; Fila < Fichas.size(); ++Fila) {
        auto& [Codigo, Celdas] = Filas_Preparadas[Fila];
        // Escrito en su sitio: copiarlo de un temporario recién escrito byte a byte sería lento.
        std::construct_at(&Codigo, Fichas[Fila]);
        Celdas[0] = Hasta(Escribir_Numero(Fichas[Fila].Numero, Separador, Salida));
        Celdas[1] = Codigo.Vista();
        Celdas[2] = Hasta(Convertir_A_Utf8(Ubicaciones[Fila].Estado, Salida));
        Celdas[3] = Hasta(Convertir_A_Utf8(Ubicaciones[Fila].Distrito, Salida));
        Celdas[4] = Hasta(Convertir_A_Utf8(Ubicaciones[Fila].Municipio, Salida));
    }
}

void TNavegacion::Mostrar_Fila(int Fila, const std::array<std::string_view, Columnas>& Celdas) {
    Ventana.Alineacion_Celda(0, Fila, TAlineacion::Derecha);
    Ventana.Alineacion_Celda(1, Fila, TAlineacion::Centro);
    for (int Columna = 0; Columna < Columnas; ++Columna) {
        Ventana.Texto_Celda(Columna, Fila, Celdas[Columna]);
    }
    Ventana.Color_Celda(0, Fila, Color_Azul);
    Ventana.Negrita_Celda(0, Fila, true);
}

void TNavegacion::Mostrar_Contador() {
    constexpr std::string_view Entre = " / ";
    const std::size_t Necesario = 2 * Espacio_Numero(Separador) + Entre.size();
    if (Bufer_Contador.size() < Necesario) {
        Bufer_Contador.resize(Necesario);
    }
    char* Fin = Escribir_Numero(Total_Fichas, Separador, Bufer_Contador.data());
    Fin = std::copy(Entre.begin(), Entre.end(), Fin);
    Fin = Escribir_Numero(Posicion, Separador, Fin);
    Ventana.Texto_Contador(
        {Bufer_Contador.data(), static_cast<std::size_t>(Fin - Bufer_Contador.data())});
}
