#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class TAlineacion { Izquierda, Derecha, Centro };

struct TColor {
    std::uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(const TColor&, const TColor&) = default;
};

inline constexpr TColor Color_Azul{0, 0, 255};

// Lo único que la lógica de navegación puede hacer con la ventana principal.
// Los textos que cruzan esta frontera van en UTF-8; las vistas valen solo durante la llamada.
class TOperaciones_Ventana {
public:
    virtual ~TOperaciones_Ventana() = default;

    // Rejilla de la página: la fila 0 es la cabecera fija.
    virtual int Filas_Rejilla() const = 0;
    // Borra textos y aspecto de las filas Desde … Hasta (inclusive) en todas las columnas:
    // quedan alineadas a la izquierda, en el color de letra de la rejilla y sin negrita.
    virtual void Limpiar_Filas(int Desde, int Hasta) = 0;
    virtual void Ancho_Columna(int Columna, int Ancho) = 0;
    virtual void Texto_Celda(int Columna, int Fila, std::string_view Texto) = 0;
    virtual void Alineacion_Celda(int Columna, int Fila, TAlineacion Alineacion) = 0;
    virtual void Color_Celda(int Columna, int Fila, TColor Color) = 0;
    virtual void Negrita_Celda(int Columna, int Fila, bool Negrita) = 0;

    virtual void Texto_Contador(std::string_view Texto) = 0;

    // El entero que contiene la caja de incremento tal como está escrito; 1 si no es entero.
    virtual std::int32_t Paso_Pagina() const = 0;

    virtual std::string Texto_Busqueda() const = 0;
    virtual void Enfocar_Busqueda() = 0;

    // Muestra un texto en un cuadro modal y espera a que se cierre.
    virtual void Mensaje(const std::string& Texto) = 0;
    // Pide a la aplicación que termine.
    virtual void Terminar() = 0;
};
