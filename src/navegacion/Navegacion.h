#pragma once

#include "Archivo_Fichas.h"
#include "Bufer.h"
#include "Ficha.h"
#include "Forma_Rejilla.h"
#include "Geografia.h"
#include "Operaciones_Ventana.h"
#include "Plataforma.h"
#include "Texto.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// El estado de una sesión de consulta y sus rutinas: arranque, página, movimientos, búsqueda
// y cierre. Llega a la ventana solo a través de TOperaciones_Ventana. Cada fallo de E/S
// escapa como excepción hacia quien atiende los eventos de la ventana.
class TNavegacion {
public:
    // Separador_Miles agrupa las cifras de cédulas y contador. Fichas_Tramo es el intervalo de
    // la bisección (en fichas entre sus cotas) a partir del cual una búsqueda lee de una vez lo
    // que queda y sondea en memoria (como mucho TTramo_Fichas::Capacidad_Maxima); 0 lee cada
    // sondeo por separado.
    explicit TNavegacion(TOperaciones_Ventana& Ventana,
                         std::string Separador_Miles = Plataforma::Separador_Miles(),
                         std::int32_t Fichas_Tramo = TTramo_Fichas::Capacidad_Maxima);
    TNavegacion(const TNavegacion&) = delete;
    TNavegacion& operator=(const TNavegacion&) = delete;

    // Secuencia de arranque con los datos de Carpeta (con o sin "/" final).
    void Arrancar(const std::string& Carpeta);
    // La misma, con los de la primera de Carpetas (que no está vacía) que tiene un Todo.dat,
    // mirando cada una una vez; si ninguna lo tiene, el aviso nombra la primera.
    void Arrancar(const std::vector<std::string>& Carpetas);
    // Secuencia de cierre: cierra Todo.dat y libera la tabla geográfica.
    void Cerrar();

    void Preparar_Rejilla();
    void Cargar_Geografia();
    void Abrir_Archivo();
    void Mostrar_Pagina();
    void Mostrar_Contador();

    // Movimientos.
    void Ir_Primera();
    void Retroceder_Pagina();
    void Retroceder_Ficha();
    void Avanzar_Ficha();
    void Avanzar_Pagina();
    void Ir_Ultima();

    // Búsqueda del número escrito en la caja de búsqueda.
    void Buscar();
    void Buscar_Numero(std::int32_t Numero);

    const std::string& Directorio_Datos() const noexcept { return Directorio; }
    std::int32_t Total() const noexcept { return Total_Fichas; }
    std::int32_t Posicion_Actual() const noexcept { return Posicion; }
    const TLista_Geografia& Geografia() const noexcept { return Lista_Geografia; }
    const TArchivo_Fichas& Fichas() const noexcept { return Archivo_Fichas; }

private:
    // Aplica las dos cotas de la página a una posición calculada en 64 bits.
    std::int32_t Acotar(std::int64_t Nueva) const;
    void Mover_A(std::int64_t Nueva);
    // Mostrar_Pagina, tomando las fichas de Tramo cuando las tiene todas.
    void Mostrar_Pagina(TTramo_Fichas* Tramo);
    // Las fichas leídas, con sus códigos buscados de una vez, en las filas 1 en adelante.
    void Mostrar_Fichas(std::span<const TFicha> Fichas);
    // Los textos de una fila de la página, ya en UTF-8.
    struct TFila_Preparada {
        TTexto_Codigo Codigo;
        std::array<std::string_view, Columnas> Celdas;
    };
    // Escribe en Bufer_Pagina los textos de las filas, con los nombres de Ubicaciones.
    void Preparar_Textos(std::span<const TFicha> Fichas, std::span<const TUbicacion> Ubicaciones);
    void Mostrar_Fila(int Fila, const std::array<std::string_view, Columnas>& Celdas);
    // El número de la ficha Medio de la bisección, ya situada en ella.
    std::int32_t Sondear(TTramo_Fichas& Tramo, std::int32_t Medio, std::int32_t Bajo,
                         std::int32_t Alto);

    TOperaciones_Ventana& Ventana;
    std::string Directorio;
    std::string Ruta_Fichas; // la de Todo.dat, tal como se encontró en Directorio
    TArchivo_Fichas Archivo_Fichas;
    std::int32_t Total_Fichas = 0;
    std::int32_t Posicion = 0;
    TLista_Geografia Lista_Geografia;
    std::string Separador;
    std::int32_t Fichas_Tramo;
    // Búferes de la página que se reutilizan de una a otra: dibujarla no pide memoria.
    std::array<TFila_Preparada, Filas_Pagina> Filas_Preparadas;
    TBufer Bufer_Pagina;
    TBufer Bufer_Contador;
};
