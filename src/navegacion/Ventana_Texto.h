#pragma once

#include "Forma_Rejilla.h"
#include "Operaciones_Ventana.h"

#include <array>
#include <ostream>
#include <string>

// Una ventana principal sin pantalla: guarda los textos de la rejilla, da el número que se
// busca como texto de la caja de búsqueda y escribe los mensajes en Errores. El aspecto de las
// celdas, los anchos y el foco no tienen nada que mostrar.
class TVentana_Texto final : public TOperaciones_Ventana {
public:
    TVentana_Texto(std::string Numero, std::ostream& Errores);

    int Filas_Rejilla() const override { return Filas_Con_Cabecera; }
    void Limpiar_Filas(int Desde, int Hasta) override;
    void Ancho_Columna(int, int) override {}
    void Texto_Celda(int Columna, int Fila, std::string_view Texto) override;
    void Alineacion_Celda(int, int, TAlineacion) override {}
    void Color_Celda(int, int, TColor) override {}
    void Negrita_Celda(int, int, bool) override {}
    void Texto_Contador(std::string_view) override {}
    std::int32_t Paso_Pagina() const override { return 1; }
    std::string Texto_Busqueda() const override { return Numero; }
    void Enfocar_Busqueda() override {}
    void Mensaje(const std::string& Texto) override;
    void Terminar() override { Terminada = true; }

    bool Terminacion_Pedida() const noexcept { return Terminada; }
    // Las filas escritas de la página, una por línea, con sus cinco celdas separadas por
    // tabuladores y sin caracteres de control (Texto_Visible.h). La cédula va en cifras sin
    // separador; el cero, que la rejilla deja en blanco, se escribe "0".
    void Escribir_Pagina(std::ostream& Salida) const;

private:
    struct TFila {
        std::array<std::string, Columnas> Celdas;
        bool Escrita = false;
    };

    std::string Numero;
    std::ostream& Errores;
    std::array<TFila, Filas_Con_Cabecera> Rejilla;
    bool Terminada = false;
};
