#include "Verificador_Datos.h"

#include "Comprobacion_Fichas.h"
#include "Comprobacion_Geografia.h"
#include "Conjunto_Codigos.h"
#include "Error_Entrada_Salida.h"
#include "Error_Verificacion.h"
#include "Geografia.h"
#include "Plataforma.h"

#include <memory>

namespace {

std::string Con_Barra_Final(const std::string& Carpeta) {
    if (Carpeta.empty()) {
        // An empty folder means the current one; a lone separator would point to the root.
        return "./";
    }
    return Plataforma::Carpeta_Con_Separador(Carpeta);
}

std::unique_ptr<TConjunto_Codigos> Codigos_De_Tabla(const TLista_Geografia& Tabla) {
    auto Codigos = std::make_unique<TConjunto_Codigos>();
    Tabla.Para_Cada_Guardada(
        [&](const TGeografia& Entrada) { Poner_Codigos_De_Clave(Entrada.Codigo, *Codigos); });
    return Codigos;
}

} // namespace

TInforme_Verificacion Verificar_Datos(const std::string& Carpeta) {
    TInforme_Verificacion Informe;
    Informe.Directorio = Con_Barra_Final(Carpeta);
    const auto Ruta_Fichas = Plataforma::Buscar_Archivo(Informe.Directorio, "Todo.dat");
    if (!Ruta_Fichas) {
        throw TError_Verificacion(Informe.Directorio + "Todo.dat", "no existe");
    }
    std::unique_ptr<TConjunto_Codigos> Codigos;
    if (const auto Ruta_Geografia = Plataforma::Buscar_Archivo(Informe.Directorio, "Ubica.txt")) {
        TLista_Geografia Tabla;
        try {
            Tabla.Cargar(*Ruta_Geografia);
        } catch (const TError_Entrada_Salida& Error) {
            throw TError_Verificacion(*Ruta_Geografia, Error.what());
        }
        // This walks the file again by itself; it does not use the loaded Tabla.
        Informe.Geografia = Comprobar_Geografia(*Ruta_Geografia);
        Codigos = Codigos_De_Tabla(Tabla);
    }
    // Codigos is still null if there was no Ubica.txt, which leaves the codes unchecked.
    Informe.Fichas = Comprobar_Fichas(*Ruta_Fichas, Codigos.get());
    return Informe;
}
