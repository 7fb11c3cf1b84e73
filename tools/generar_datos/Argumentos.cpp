#include "Argumentos.h"

#include <charconv>

namespace {

template <typename TEntero>
void Leer_Valor(const std::string& Opcion, const std::string& Texto, TEntero& Valor) {
    const auto* Fin = Texto.data() + Texto.size();
    const auto [Resto, Error] = std::from_chars(Texto.data(), Fin, Valor);
    if (Texto.empty() || Error != std::errc() || Resto != Fin) {
        throw TError_Argumentos(Opcion + " necesita un número entero, no \"" + Texto + "\"");
    }
}

void Leer_Opcion(const std::string& Opcion, const std::string& Valor,
                 TParametros_Generacion& Parametros) {
    if (Opcion == "--fichas") {
        Leer_Valor(Opcion, Valor, Parametros.Fichas);
    } else if (Opcion == "--lineas") {
        Leer_Valor(Opcion, Valor, Parametros.Lineas);
    } else {
        Leer_Valor(Opcion, Valor, Parametros.Semilla);
    }
}

bool Es_Opcion(const std::string& Argumento) {
    return Argumento.starts_with("--");
}

} // namespace

TOrden_Generacion Interpretar_Argumentos(const std::vector<std::string>& Argumentos) {
    TOrden_Generacion Orden;
    bool Hay_Carpeta = false;
    for (std::size_t Indice = 0; Indice < Argumentos.size(); ++Indice) {
        const auto& Argumento = Argumentos[Indice];
        if (!Es_Opcion(Argumento)) {
            if (Hay_Carpeta) {
                throw TError_Argumentos("sobra \"" + Argumento + "\": solo se admite una carpeta");
            }
            Orden.Carpeta = Argumento;
            Hay_Carpeta = true;
        } else if (Argumento != "--fichas" && Argumento != "--lineas" && Argumento != "--semilla") {
            throw TError_Argumentos("opción desconocida: " + Argumento);
        } else if (Indice + 1 == Argumentos.size()) {
            throw TError_Argumentos("falta el valor de " + Argumento);
        } else {
            Leer_Opcion(Argumento, Argumentos[++Indice], Orden.Parametros);
        }
    }
    if (!Hay_Carpeta || Orden.Carpeta.empty()) {
        throw TError_Argumentos("falta la carpeta donde escribir Todo.dat y Ubica.txt");
    }
    return Orden;
}
