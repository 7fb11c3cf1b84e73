#include "Navegacion.h"
#include "Plataforma.h"

#include <optional>
#include <utility>

TNavegacion::TNavegacion(TOperaciones_Ventana& Ventana_Principal, std::string Separador_Miles,
                         std::int32_t Fichas_Tramo_Busqueda)
    : Ventana(Ventana_Principal), Separador(std::move(Separador_Miles)),
      Fichas_Tramo(Fichas_Tramo_Busqueda) {}

void TNavegacion::Arrancar(const std::string& Carpeta) {
    Arrancar(std::vector{Carpeta});
}

void TNavegacion::Arrancar(const std::vector<std::string>& Carpetas) {
    std::optional<std::string> Ruta;
    for (const std::string& Carpeta : Carpetas) {
        Directorio = Plataforma::Carpeta_Con_Separador(Carpeta);
        Ruta = Plataforma::Buscar_Archivo(Directorio, "Todo.dat");
        if (Ruta) {
            break;
        }
    }
    if (!Ruta) {
        // The loop leaves Directorio at the last folder tried, so it goes back to the first, which
        // the message names. Carpetas must hold at least one folder.
        Directorio = Plataforma::Carpeta_Con_Separador(Carpetas.front());
        Ventana.Mensaje("Error fatal en la Aplicación. El archivo \"" +
                        Plataforma::Ruta_Visible(Directorio + "Todo.dat") + "\" no existe");
        Ventana.Terminar();
        return;
    }
    Ruta_Fichas = *Ruta;
    Preparar_Rejilla();
    Cargar_Geografia();
    Abrir_Archivo();
    Mostrar_Contador();
    Ventana.Enfocar_Busqueda();
}

void TNavegacion::Cargar_Geografia() {
    const auto Ruta = Plataforma::Buscar_Archivo(Directorio, "Ubica.txt");
    if (!Ruta) {
        Ventana.Mensaje("No existe la Tabla de Ubicación Geográfica");
        return;
    }
    Lista_Geografia.Cargar(*Ruta);
}

void TNavegacion::Abrir_Archivo() {
    Archivo_Fichas.Abrir(Ruta_Fichas);
    Total_Fichas = Archivo_Fichas.Contar();
    Posicion = 1;
    Mostrar_Pagina();
}

void TNavegacion::Cerrar() {
    if (Archivo_Fichas.Abierto()) {
        Archivo_Fichas.Cerrar();
    }
    Lista_Geografia.Liberar();
}
