#include "Archivo_Fichas.h"

#include "Error_Entrada_Salida.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

namespace {

constexpr std::int64_t Maximo_Fichas = std::numeric_limits<std::int32_t>::max();

// Registros completos de un archivo de Bytes bytes; más de los que caben en 32 bits es un error.
std::int32_t Fichas_En(std::int64_t Bytes) {
    const std::int64_t Fichas = Bytes / Bytes_Ficha;
    if (Fichas > Maximo_Fichas) {
        throw TError_Entrada_Salida(EFBIG, "File too large: more than " +
                                               std::to_string(Maximo_Fichas) + " records");
    }
    return static_cast<std::int32_t>(Fichas);
}

} // namespace

void TArchivo_Fichas::Abrir(const std::string& Ruta) {
    if (Abierto()) {
        Cerrar();
    }
    // Un archivo con más fichas de las que caben en la cuenta no llega a quedar abierto.
    Plataforma::TArchivo_Datos Nuevo;
    Nuevo.Abrir(Ruta);
    Fichas_Al_Abrir = Fichas_En(Nuevo.Tamano());
    Archivo = std::move(Nuevo);
    Siguiente = 0;
    Fichas_En_Anticipada = 0;
    Total_Leidas = 0;
    Total_Lecturas = 0;
}

std::int32_t TArchivo_Fichas::Contar() const {
    Exigir_Abierto();
    return Fichas_En(Archivo.Tamano());
}

void TArchivo_Fichas::Situar(std::int32_t Indice) {
    Exigir_Abierto();
    if (Indice < 0) {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Posicion_Negativa);
    }
    Siguiente = Indice;
    Fichas_En_Anticipada = 0;
}

void TArchivo_Fichas::Cerrar() {
    Exigir_Abierto();
    Fichas_En_Anticipada = 0;
    Archivo.Cerrar();
}

void TArchivo_Fichas::Fallar_Sin_Abrir() {
    throw TError_Entrada_Salida(TError_Entrada_Salida::Archivo_No_Abierto);
}

// Lee de una vez hasta Fichas_Anticipadas registros desde Siguiente. Un archivo que termina
// antes de un registro completo (o que se ha acortado) da "Read beyond end of file".
void TArchivo_Fichas::Llenar_Anticipada() {
    Fichas_En_Anticipada = 0;
    Exigir_Abierto();
    Inicio_Anticipada = Siguiente;
    Fichas_En_Anticipada =
        static_cast<int>(Leer_Bytes(Siguiente, Anticipada.data(), Anticipada.size()) / Bytes_Ficha);
    if (Fichas_En_Anticipada == 0) {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Lectura_Mas_Alla_Del_Final);
    }
}

// Una lectura corta se repite hasta el final del archivo: no se piden más fichas de las que había
// al abrir, para que leer cerca del final no cueste una segunda llamada que solo ve ese final.
// Desde ahí en adelante se pide todo, por si el archivo ha crecido.
std::size_t TArchivo_Fichas::Leer_Bytes(std::int64_t Desde, unsigned char* Destino,
                                        std::size_t Bytes) {
    ++Total_Lecturas;
    if (Desde < Fichas_Al_Abrir) {
        Bytes = std::min(Bytes, static_cast<std::size_t>(Fichas_Al_Abrir - Desde) * Bytes_Ficha);
    }
    return Archivo.Leer_En(Desde * Bytes_Ficha, Destino, Bytes);
}

TTramo_Fichas::TTramo_Fichas(TArchivo_Fichas& Archivo_Fichas, std::int32_t Capacidad)
    : Archivo(Archivo_Fichas), Limite(std::clamp(Capacidad, 0, Capacidad_Maxima)) {}

// Vacío antes de nada: si la lectura falla, no queda nada de antes.
void TTramo_Fichas::Llenar(std::int32_t Desde, std::int32_t Cantidad) {
    Fichas = 0;
    Inicio = Desde;
    Archivo.Exigir_Abierto();
    const auto Pedidos = static_cast<std::size_t>(std::clamp(Cantidad, 0, Limite)) * Bytes_Ficha;
    Fichas =
        static_cast<std::int64_t>(Archivo.Leer_Bytes(Desde, Bytes.data(), Pedidos) / Bytes_Ficha);
}

bool TTramo_Fichas::Contiene(std::int64_t Desde, std::int64_t Cantidad) const noexcept {
    return Desde >= Inicio && Desde + Cantidad <= Inicio + Fichas;
}

TFicha TTramo_Fichas::Leer(std::int64_t Indice) {
    ++Archivo.Total_Leidas;
    return Decodificar_Ficha(Bytes.data() +
                             static_cast<std::size_t>(Indice - Inicio) * Bytes_Ficha);
}
