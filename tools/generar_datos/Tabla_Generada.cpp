#include "Tabla_Generada.h"

#include "Azar.h"
#include "Claves_Apinadas.h"
#include "Nombres.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Cada nombre sale de su propia secuencia, fijada por la semilla, las partes del código que
// nombra (el estado, la primera; el distrito, dos; el municipio, las tres) y la variante: así
// un estado se llama igual en todas sus líneas.
TAzar Azar_Nombre(std::uint64_t Semilla, const TCodigo& Codigo, TFlujo Nombre,
                  std::uint64_t Variante = 0) {
    const std::size_t Partes = Nombre == TFlujo::Estado ? 1 : Nombre == TFlujo::Distrito ? 2 : 3;
    std::uint64_t Semilla_Nombre = Mezclar(Semilla, Nombre);
    for (std::size_t Parte = 0; Parte < Partes; ++Parte) {
        Semilla_Nombre = Mezclar(Semilla_Nombre, Codigo[Parte]);
    }
    return TAzar(Mezclar(Semilla_Nombre, Variante));
}

std::string Municipio(std::uint64_t Semilla, const TCodigo& Codigo, std::uint64_t Variante) {
    auto Azar = Azar_Nombre(Semilla, Codigo, TFlujo::Municipio, Variante);
    return Nombre_Lugar(Azar);
}

// Una línea repetida lleva otro municipio que el de la primera aparición de su clave.
std::string Municipio_Distinto(std::uint64_t Semilla, const TCodigo& Codigo) {
    const std::string Original = Municipio(Semilla, Codigo, 0);
    for (std::uint64_t Variante = 1;; ++Variante) {
        std::string Otro = Municipio(Semilla, Codigo, Variante);
        if (Otro != Original) {
            return Otro;
        }
    }
}

void Escribir_Linea(std::string& Texto, std::uint64_t Semilla, const TCodigo& Codigo,
                    bool Repetida) {
    auto Azar_Estado = Azar_Nombre(Semilla, Codigo, TFlujo::Estado);
    auto Azar_Distrito = Azar_Nombre(Semilla, Codigo, TFlujo::Distrito);
    Texto += Clave_Codigo(Codigo);
    Texto += '/';
    Texto += Nombre_Estado(Azar_Estado);
    Texto += '/';
    Texto += Nombre_Lugar(Azar_Distrito);
    Texto += '/';
    Texto += Repetida ? Municipio_Distinto(Semilla, Codigo) : Municipio(Semilla, Codigo, 0);
    Texto += "/\r\n";
}

// Casi todas las partes caben en dos cifras; una de cada diez tiene tres (100 a 255).
std::uint8_t Parte_Codigo(TAzar& Azar) {
    if (Azar.Uno_De(10)) {
        return static_cast<std::uint8_t>(100 + Azar.Menor_Que(156));
    }
    return static_cast<std::uint8_t>(Azar.Menor_Que(100));
}

// Códigos con claves distintas, ordenados. Cuantas más líneas, más estados.
std::vector<TCodigo> Codigos_Distintos(std::size_t Cantidad, TAzar& Azar) {
    const auto Estados = std::clamp<std::uint64_t>((Cantidad + 2999) / 3000, 24, 250);
    std::unordered_set<std::string> Claves;
    std::vector<TCodigo> Codigos;
    Codigos.reserve(Cantidad);
    while (Codigos.size() < Cantidad) {
        const TCodigo Codigo{static_cast<std::uint8_t>(1 + Azar.Menor_Que(Estados)),
                             Parte_Codigo(Azar), Parte_Codigo(Azar)};
        // Códigos distintos pueden dar la misma clave (10-100-05 y 101-00-05).
        if (Claves.insert(Clave_Codigo(Codigo)).second) {
            Codigos.push_back(Codigo);
        }
    }
    std::sort(Codigos.begin(), Codigos.end());
    return Codigos;
}

struct TLinea {
    // Las repetidas van detrás de una línea que no está antes de su original.
    std::size_t Orden;
    std::size_t Codigo; // índice en los códigos distintos
    bool Repetida;
};

std::vector<TLinea> Ordenar_Lineas(std::size_t Distintas, std::size_t Repetidas, TAzar& Azar) {
    std::vector<TLinea> Lineas;
    Lineas.reserve(Distintas + Repetidas);
    for (std::size_t Indice = 0; Indice < Distintas; ++Indice) {
        Lineas.push_back({2 * Indice, Indice, false});
    }
    std::vector<bool> Elegida(Distintas, false);
    while (Lineas.size() < Distintas + Repetidas) {
        const auto Original = Azar.Menor_Que(Distintas);
        if (Elegida[Original]) {
            continue;
        }
        Elegida[Original] = true;
        const auto Detras_De = Original + Azar.Menor_Que(Distintas - Original);
        Lineas.push_back({2 * Detras_De + 1, Original, true});
    }
    std::sort(Lineas.begin(), Lineas.end(), [](const TLinea& A, const TLinea& B) {
        return A.Orden != B.Orden ? A.Orden < B.Orden : A.Codigo < B.Codigo;
    });
    return Lineas;
}

} // namespace

std::string Clave_Codigo(const TCodigo& Codigo) {
    std::string Clave;
    for (const auto Parte : Codigo) {
        if (Parte < 10) {
            Clave += '0';
        }
        Clave += std::to_string(Parte);
    }
    return Clave;
}

TTabla_Generada Producir_Tabla(std::int32_t Lineas, std::uint64_t Semilla, bool Apinada) {
    const auto Total = static_cast<std::size_t>(Lineas);
    const std::size_t Repetidas = Total < 2 ? 0 : std::max<std::size_t>(1, Total / 100);
    TAzar Azar(Mezclar(Semilla, TFlujo::Codigos));

    TTabla_Generada Tabla;
    Tabla.Codigos =
        Apinada ? Codigos_Apinados(Total - Repetidas) : Codigos_Distintos(Total - Repetidas, Azar);
    for (const auto& Linea : Ordenar_Lineas(Tabla.Codigos.size(), Repetidas, Azar)) {
        Escribir_Linea(Tabla.Texto, Semilla, Tabla.Codigos[Linea.Codigo], Linea.Repetida);
    }
    return Tabla;
}
