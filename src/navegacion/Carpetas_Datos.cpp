/*
 * Decides which folders are searched for the data and in what order: a folder given in the order
 * excludes the others; otherwise the user's, if requested and known, goes before the executable's.
 */
#include "Carpetas_Datos.h"

#include "Plataforma.h"

TLugares_Datos Lugares_Datos() {
    TLugares_Datos Lugares{std::nullopt, Plataforma::Carpeta_Ejecutable()};
    if (const auto Usuario = Plataforma::Carpeta_Datos_Usuario()) {
        Lugares.Usuario = *Usuario + "/" + Carpeta_Propia_Usuario;
    }
    return Lugares;
}

std::vector<std::string> Carpetas_Busqueda(bool Datos_Usuario, const TLugares_Datos& Lugares) {
    if (Datos_Usuario && Lugares.Usuario) {
        return {*Lugares.Usuario, Lugares.Ejecutable};
    }
    return {Lugares.Ejecutable};
}

std::vector<std::string> Carpetas_Datos(const TOrden_Programa& Orden) {
    if (Orden.Carpeta) {
        return {*Orden.Carpeta};
    }
    return Carpetas_Busqueda(Orden.Datos_Usuario, Lugares_Datos());
}
