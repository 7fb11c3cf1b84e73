#pragma once

#include "Ventana_Grabadora.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Cómo acaba una orden: sin error, con un error de E/S (número y texto) o con un texto que no
// se pudo convertir en entero.
struct TDesenlace {
    enum class TTipo { Sin_Error, Entrada_Salida, Conversion };
    TTipo Tipo = TTipo::Sin_Error;
    int Numero = 0;
    std::string Texto;
};

// Los archivos con que arranca una consulta.
struct TEscenario {
    std::string Carpeta; // sin "/" final
    std::string Fichas;  // bytes de Todo.dat
    bool Hay_Fichas = true;
    bool Hay_Ubicacion = true; // Ubica.txt con el contenido de Tabla_Ubicacion()
    std::string Separador;
};

// Contenido fijo de Ubica.txt, en Windows-1252; el modelo conoce sus nombres ya convertidos.
std::string_view Tabla_Ubicacion();

// El número de la ficha Indice, leído de los bytes de Todo.dat.
std::int32_t Numero_En(std::string_view Fichas, std::int64_t Indice);

// Modelo llano de la navegación: total y posición en 64 bits, las dos cotas de la página, una
// bisección recursiva sobre un arreglo con los números de las fichas, y las filas de la página
// leídas de los bytes en memoria.
class TModelo_Navegacion {
public:
    explicit TModelo_Navegacion(TEscenario Escenario);

    TDesenlace Arrancar();
    TDesenlace Ir_Primera() { return Mover_A(1); }
    TDesenlace Retroceder_Pagina(std::int32_t Paso) { return Mover_A(Posicion - Paso); }
    TDesenlace Retroceder_Ficha() { return Mover_A(Posicion - 1); }
    TDesenlace Avanzar_Ficha() { return Mover_A(Posicion + 1); }
    TDesenlace Avanzar_Pagina(std::int32_t Paso) { return Mover_A(Posicion + Paso); }
    TDesenlace Ir_Ultima() { return Mover_A(Total - Filas); }
    TDesenlace Buscar(const std::string& Texto);

    std::int64_t Total_Fichas() const { return Total; }
    std::int64_t Posicion_Actual() const { return Posicion; }
    std::int64_t Fichas_Leidas() const { return Leidas; }
    bool Archivo_Abierto() const { return Abierto; }
    bool Tabla_Cargada() const { return Cargada; }
    // La ventana tal como debe quedar: la cabecera si se preparó la rejilla y la última
    // página dibujada.
    TVista Vista() const;

private:
    static constexpr std::int64_t Filas = Filas_Pagina;

    TDesenlace Mover_A(std::int64_t Nueva);
    TDesenlace Mostrar_Pagina();
    TDesenlace Buscar_Numero(std::int64_t Numero);
    // La posición que deja la bisección de Numero entre las cotas exclusivas Bajo y Alto.
    std::int64_t Bisecar(std::int64_t Numero, std::int64_t Bajo, std::int64_t Alto);
    // La regla de parada: entre las cotas no queda ninguna ficha por sondear.
    static bool Cotas_Cerradas(std::int64_t Bajo, std::int64_t Alto);
    TFila Fila_De_Ficha(std::int64_t Indice) const;

    TEscenario Datos;
    std::vector<std::int32_t> Numeros; // el de cada ficha completa, en el orden del archivo
    std::int64_t Total = 0;
    std::int64_t Posicion = 0;
    std::int64_t Leidas = 0;
    bool Abierto = false;
    bool Cargada = false;
    bool Preparada = false;
    bool Dibujada = false;
    std::string Contador;
    std::vector<std::string> Mensajes;
    int Terminaciones = 0;
    int Enfoques = 0;
};
