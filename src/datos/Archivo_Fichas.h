#pragma once

#include "Ficha.h"

#include <array>
#include <cstdint>
#include <string>

// Todo.dat abierto solo para lectura, como secuencia de registros de 8 bytes.
// Cada fallo lanza TError_Entrada_Salida. Lee con pread y una lectura anticipada de
// una página tras cada Situar, de modo que una página cuesta una sola llamada al sistema.
class TArchivo_Fichas {
public:
    // Tamaño de la lectura anticipada, en registros.
    static constexpr int Fichas_Anticipadas = 20;

    TArchivo_Fichas() = default;
    ~TArchivo_Fichas();
    TArchivo_Fichas(const TArchivo_Fichas&) = delete;
    TArchivo_Fichas& operator=(const TArchivo_Fichas&) = delete;

    // Abre la ruta, posicionado en el registro 0. Rechaza un archivo de más de
    // 2.147.483.647 registros.
    void Abrir(const std::string& Ruta);
    // Número de registros completos (el tamaño actual entre 8, por defecto).
    std::int32_t Contar() const;
    // Hace de Indice el próximo registro a leer; más allá del final no falla.
    void Situar(std::int32_t Indice);
    // Lee el registro de la posición actual y avanza una.
    TFicha Leer();
    void Cerrar();
    bool Abierto() const noexcept { return Descriptor >= 0; }

    // Contadores desde la apertura: registros entregados por Leer y llamadas a pread.
    std::int64_t Fichas_Leidas() const noexcept { return Total_Leidas; }
    std::int64_t Lecturas_Sistema() const noexcept { return Total_Lecturas; }

private:
    void Exigir_Abierto() const;
    void Llenar_Anticipada();

    int Descriptor = -1;
    std::int64_t Siguiente = 0;
    std::int64_t Inicio_Anticipada = 0;
    int Fichas_En_Anticipada = 0;
    std::int64_t Total_Leidas = 0;
    std::int64_t Total_Lecturas = 0;
    std::array<unsigned char, Fichas_Anticipadas * Bytes_Ficha> Anticipada{};
};
