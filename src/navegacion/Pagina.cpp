#include "Navegacion.h"
#include "Texto.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

// Pide a la memoria el principio y el final de un texto que se va a leer enseguida.
void Anticipar(std::string_view Texto) {
    if (!Texto.empty()) {
        __builtin_prefetch(Texto.data());
        __builtin_prefetch(Texto.data() + Texto.size() - 1);
    }
}

// Llama a Hacer con cada número de columna como tipo constante: las ramas de la tabla de
// columnas se resuelven al compilar, y dibujar una página no paga por recorrerla.
template <typename THacer> void Cada_Columna(THacer&& Hacer) {
    [&Hacer]<int... Columna>(std::integer_sequence<int, Columna...>) {
        (Hacer(std::integral_constant<int, Columna>{}), ...);
    }
    (std::make_integer_sequence<int, Columnas>{});
}

// El nombre de Ubicacion que muestra una columna de nombres; vacío en las demás.
template <TDato_Celda Dato> std::string_view Nombre_De(const TUbicacion& Ubicacion) {
    switch (Dato) {
    case TDato_Celda::Estado:
        return Ubicacion.Estado;
    case TDato_Celda::Distrito:
        return Ubicacion.Distrito;
    case TDato_Celda::Municipio:
        return Ubicacion.Municipio;
    case TDato_Celda::Cedula:
    case TDato_Celda::Codigo:
        break;
    }
    return {};
}

// Lo más que ocupa en el búfer de la página el texto de una celda de la columna.
template <TDato_Celda Dato>
std::size_t Espacio_Celda(const TUbicacion& Ubicacion, std::string_view Separador) {
    switch (Dato) {
    case TDato_Celda::Cedula:
        return Espacio_Numero(Separador);
    case TDato_Celda::Codigo: // va en el TTexto_Codigo de su fila
        return 0;
    case TDato_Celda::Estado:
    case TDato_Celda::Distrito:
    case TDato_Celda::Municipio:
        break;
    }
    return Espacio_Utf8(Nombre_De<Dato>(Ubicacion).size());
}

// Escribe en Salida el texto de una celda de la columna y lo devuelve; Salida pasa detrás.
template <TDato_Celda Dato>
std::string_view Texto_Celda(const TFicha& Ficha, const TTexto_Codigo& Codigo,
                             const TUbicacion& Ubicacion, std::string_view Separador,
                             char*& Salida) {
    char* Fin = Salida;
    switch (Dato) {
    case TDato_Celda::Cedula:
        Fin = Escribir_Numero(Ficha.Numero, Separador, Salida);
        break;
    case TDato_Celda::Codigo:
        return Codigo.Vista();
    case TDato_Celda::Estado:
    case TDato_Celda::Distrito:
    case TDato_Celda::Municipio:
        Fin = Convertir_A_Utf8(Nombre_De<Dato>(Ubicacion), Salida);
        break;
    }
    const std::string_view Texto(Salida, static_cast<std::size_t>(Fin - Salida));
    Salida = Fin;
    return Texto;
}

} // namespace

void TNavegacion::Preparar_Rejilla() {
    Ventana.Limpiar_Filas(1, Ventana.Filas_Rejilla() - 1);
    for (int Columna = 0; Columna < Columnas; ++Columna) {
        Ventana.Ancho_Columna(Columna, Columnas_Rejilla[Columna].Ancho);
    }
    for (int Columna = 0; Columna < Columnas; ++Columna) {
        Ventana.Texto_Celda(Columna, 0, Columnas_Rejilla[Columna].Cabecera);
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
        Cada_Columna([&](auto Columna) {
            Necesario += Espacio_Celda<Columnas_Rejilla[Columna].Dato>(Ubicacion, Separador);
        });
    }
    if (Bufer_Pagina.size() < Necesario) {
        Bufer_Pagina.resize(Necesario);
    }
    char* Salida = Bufer_Pagina.data();
    for (std::size_t Fila = 0; Fila < Fichas.size(); ++Fila) {
        auto& [Codigo, Celdas] = Filas_Preparadas[Fila];
        // Escrito en su sitio: copiarlo de un temporario recién escrito byte a byte sería lento.
        std::construct_at(&Codigo, Fichas[Fila]);
        Cada_Columna([&](auto Columna) {
            Celdas[Columna] = Texto_Celda<Columnas_Rejilla[Columna].Dato>(
                Fichas[Fila], Codigo, Ubicaciones[Fila], Separador, Salida);
        });
    }
}

// Las celdas limpias ya están a la izquierda, en el color de la rejilla y sin negrita: a la
// ventana solo se le pide el aspecto que cambia cada columna.
void TNavegacion::Mostrar_Fila(int Fila, const std::array<std::string_view, Columnas>& Celdas) {
    Cada_Columna([&](auto Columna) {
        if constexpr (Columnas_Rejilla[Columna].Alineacion != TAlineacion::Izquierda) {
            Ventana.Alineacion_Celda(Columna, Fila, Columnas_Rejilla[Columna].Alineacion);
        }
    });
    Cada_Columna([&](auto Columna) { Ventana.Texto_Celda(Columna, Fila, Celdas[Columna]); });
    Cada_Columna([&](auto Columna) {
        if constexpr (Columnas_Rejilla[Columna].Color.has_value()) {
            Ventana.Color_Celda(Columna, Fila, *Columnas_Rejilla[Columna].Color);
        }
        if constexpr (Columnas_Rejilla[Columna].Negrita) {
            Ventana.Negrita_Celda(Columna, Fila, true);
        }
    });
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
