// Fallos del sistema de archivos durante una consulta: Todo.dat borrado o sustituido mientras
// está abierto, carpetas y (en POSIX) FIFO con el nombre de los datos.
#include "Alarma.h"
#include "Error_Entrada_Salida.h"
#include "No_Regulares.h"
#include "Plataforma.h"
#include "Prueba_Navegacion.h"

namespace {

namespace fs = std::filesystem;

const std::string Falta_Ubica = "No existe la Tabla de Ubicación Geográfica";

class TPrueba_Fallos : public TPrueba_Navegacion {};

// Lo que se haga con la ruta después de abrir Todo.dat no cambia el archivo que se lee: las
// páginas y la búsqueda siguen saliendo de las fichas abiertas en el arranque.
TEST_F(TPrueba_Fallos, Todo_Dat_Borrado_O_Sustituido_Sigue_Leyendose) {
    const std::pair<const char*, std::function<void()>> Casos[] = {
        {"borrado", [this] { fs::remove(Ruta("Todo.dat")); }},
        // Windows no deja poner otro archivo en el lugar de uno abierto: se aparta primero.
        {"sustituido",
         [this] {
             fs::rename(Ruta("Todo.dat"), Ruta("Viejo.dat"));
             Escribir_Fichas(Fichas_Decenas(30, 5), "Todo.dat");
         }},
    };
    for (const auto& [Nombre, Cambiar_Ruta] : Casos) {
        SCOPED_TRACE(Nombre);
        Escribir_Fichas(Fichas_Decenas(100, 1));
        TVentana_Falsa Otra_Ventana;
        TNavegacion Otra{Otra_Ventana, "."};
        Otra.Arrancar(Carpeta.Ruta());

        Cambiar_Ruta();

        Otra.Ir_Ultima();
        EXPECT_EQ(Otra_Ventana.Contador, "100 / 80");
        EXPECT_EQ(Otra_Ventana.Celda(0, 1).Texto, "801");
        EXPECT_EQ(Otra_Ventana.Celda(0, 20).Texto, "991");
        Otra_Ventana.Busqueda = "501";
        Otra.Buscar();
        EXPECT_EQ(Otra.Posicion_Actual(), 50);
        EXPECT_EQ(Otra_Ventana.Celda(0, 1).Texto, "501");
        EXPECT_EQ(Otra.Total(), 100);
        EXPECT_NO_THROW(Otra.Cerrar());
    }
}

// Lo que no es un archivo regular con el nombre de los datos (No_Regulares).
class TPrueba_No_Regulares : public TPrueba_Navegacion {
protected:
    // Para cada una, pone una en lugar de Nombre, arranca en la carpeta una consulta nueva, la
    // pasa a Comprobar y la quita.
    void Con_Cada_Una(const std::string& Nombre,
                      const std::function<void(TNavegacion&, const TVentana_Falsa&)>& Comprobar) {
        for (const auto& [Clase, Crear] : No_Regulares()) {
            SCOPED_TRACE(Clase);
            Crear(Ruta(Nombre));
            TVentana_Falsa Otra_Ventana;
            TNavegacion Otra{Otra_Ventana, "."};
            const TAlarma Alarma(10);
            Otra.Arrancar(Carpeta.Ruta());
            Comprobar(Otra, Otra_Ventana);
            fs::remove(Ruta(Nombre));
        }
    }
};

// Un Todo.dat que no es un archivo regular es un Todo.dat que falta: el aviso y el fin, sin
// dibujar nada.
TEST_F(TPrueba_No_Regulares, En_Lugar_De_Todo_Dat) {
    Escribir_Archivo("Ubica.txt", "010203/A/B/C/\n");
    Con_Cada_Una("Todo.dat", [this](TNavegacion& Otra, const TVentana_Falsa& Otra_Ventana) {
        EXPECT_EQ(Otra_Ventana.Llamadas,
                  (std::vector<std::string>{
                      "Mensaje Error fatal en la Aplicación. El archivo \"" +
                          Plataforma::Ruta_Visible(Carpeta.Ruta() + "/Todo.dat") + "\" no existe",
                      "Terminar"}));
        EXPECT_FALSE(Otra.Fichas().Abierto());
    });
}

// Un Ubica.txt que no es un archivo regular es una tabla que falta: su aviso, y la consulta sigue.
TEST_F(TPrueba_No_Regulares, En_Lugar_De_Ubica_Txt) {
    Escribir_Fichas(Fichas_Decenas(100, 1));
    Con_Cada_Una("Ubica.txt", [](TNavegacion& Otra, const TVentana_Falsa& Otra_Ventana) {
        Otra.Avanzar_Ficha();
        EXPECT_EQ(Otra_Ventana.Mensajes, std::vector<std::string>{Falta_Ubica});
        EXPECT_FALSE(Otra.Geografia().Cargada());
        EXPECT_TRUE(Otra_Ventana.Enfocada);
        EXPECT_EQ(Otra_Ventana.Contador, "100 / 2");
        std::vector<std::string> Fila;
        for (int Columna = 0; Columna < Columnas; ++Columna) {
            Fila.push_back(Otra_Ventana.Celda(Columna, 1).Texto);
        }
        EXPECT_EQ(Fila, (std::vector<std::string>{"21", "01-02-03", "", "", ""}));
    });
}

} // namespace
