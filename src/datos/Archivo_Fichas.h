#pragma once

#include "Ficha.h"
#include "Plataforma.h"

#include <array>
#include <cstdint>
#include <string>

// Todo.dat abierto solo para lectura, como secuencia de registros de 8 bytes.
// Cada fallo lanza TError_Entrada_Salida. Lee con lecturas posicionadas y una lectura
// anticipada de una página tras cada Situar, de modo que una página cuesta una sola lectura.
class TArchivo_Fichas {
public:
    // Tamaño de la lectura anticipada, en registros.
    static constexpr int Fichas_Anticipadas = 20;

    TArchivo_Fichas() = default;
    TArchivo_Fichas(const TArchivo_Fichas&) = delete;
    TArchivo_Fichas& operator=(const TArchivo_Fichas&) = delete;

    // Abre la ruta, posicionado en el registro 0. Rechaza un archivo de más de
    // 2.147.483.647 registros.
    void Abrir(const std::string& Ruta);
    // Número de registros completos (el tamaño actual entre 8, por defecto).
    std::int32_t Contar() const;
    // Hace de Indice el próximo registro a leer; más allá del final no falla.
    void Situar(std::int32_t Indice);
    // Lee el registro de la posición actual y avanza una. En línea: una página lee veinte
    // seguidos, casi siempre de la lectura anticipada, que cerrado está siempre vacía.
    TFicha Leer() {
        const std::int64_t En_Anticipada = Siguiente - Inicio_Anticipada;
        if (En_Anticipada < 0 || En_Anticipada >= Fichas_En_Anticipada) {
            Llenar_Anticipada();
        }
        const auto Desplazamiento = static_cast<std::size_t>(Siguiente - Inicio_Anticipada);
        const TFicha Ficha = Decodificar_Ficha(Anticipada.data() + Desplazamiento * Bytes_Ficha);
        ++Siguiente;
        ++Total_Leidas;
        return Ficha;
    }
    void Cerrar();
    bool Abierto() const noexcept { return Archivo.Abierto(); }

    // Contadores desde la apertura: registros entregados por Leer y por los tramos
    // (TTramo_Fichas), y lecturas pedidas al sistema. Cada lectura es una sola llamada al
    // sistema salvo que este entregue menos bytes de los pedidos y haya que repetirla.
    std::int64_t Fichas_Leidas() const noexcept { return Total_Leidas; }
    std::int64_t Lecturas_Sistema() const noexcept { return Total_Lecturas; }

private:
    friend class TTramo_Fichas;

    void Exigir_Abierto() const {
        if (!Abierto()) {
            Fallar_Sin_Abrir();
        }
    }
    [[noreturn]] static void Fallar_Sin_Abrir();
    void Llenar_Anticipada();
    // Una lectura de Bytes bytes desde la ficha Desde; devuelve los bytes leídos (menos solo al
    // final del archivo). Un fallo del sistema lanza TError_Entrada_Salida.
    std::size_t Leer_Bytes(std::int64_t Desde, unsigned char* Destino, std::size_t Bytes);

    Plataforma::TArchivo_Datos Archivo;
    std::int64_t Fichas_Al_Abrir = 0;
    std::int64_t Siguiente = 0;
    std::int64_t Inicio_Anticipada = 0;
    int Fichas_En_Anticipada = 0;
    std::int64_t Total_Leidas = 0;
    std::int64_t Total_Lecturas = 0;
    std::array<unsigned char, Fichas_Anticipadas * Bytes_Ficha> Anticipada{};
};

// Fichas seguidas leídas de una vez para una sola orden: la bisección de una búsqueda, cuando su
// intervalo ya es pequeño, las lee todas con una lectura y sondea el resto en memoria; la página
// que sigue sale de ahí si cabe. Es un objeto local de la orden, así que nada leído en una
// orden sirve a la siguiente. No mueve la posición de TArchivo_Fichas::Leer.
class TTramo_Fichas {
public:
    // Fichas que caben como mucho: 16 KiB. Medido: leer de una vez 2.048 fichas cuesta poco más
    // que leer una, y a partir de ahí lo que se ahorra en sondeos ya no paga la lectura mayor.
    static constexpr std::int32_t Capacidad_Maxima = 2048;

    // Capacidad (de 0 a Capacidad_Maxima) limita las fichas que Llenar lee de una vez.
    TTramo_Fichas(TArchivo_Fichas& Archivo, std::int32_t Capacidad);
    TTramo_Fichas(const TTramo_Fichas&) = delete;
    TTramo_Fichas& operator=(const TTramo_Fichas&) = delete;

    std::int32_t Capacidad() const noexcept { return Limite; }
    // Lee con una lectura las fichas Desde … Desde + Cantidad − 1 (Cantidad ≤ Capacidad()); si
    // el archivo acaba antes, el tramo guarda las que hay. Si falla, queda vacío.
    void Llenar(std::int32_t Desde, std::int32_t Cantidad);
    // Si el tramo tiene las fichas Desde … Desde + Cantidad − 1.
    bool Contiene(std::int64_t Desde, std::int64_t Cantidad) const noexcept;
    // Entrega la ficha Indice, que el tramo ha de contener, y la cuenta como leída en el archivo.
    TFicha Leer(std::int64_t Indice);

private:
    TArchivo_Fichas& Archivo;
    std::int32_t Limite;
    std::int64_t Inicio = 0;
    std::int64_t Fichas = 0;
    std::array<unsigned char, Capacidad_Maxima * Bytes_Ficha> Bytes;
};
