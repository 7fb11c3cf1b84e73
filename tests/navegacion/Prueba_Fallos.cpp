// Fallos del sistema de archivos durante una consulta: Todo.dat borrado o sustituido mientras
// está abierto, carpetas con el nombre de los datos.
#include "Error_Entrada_Salida.h"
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

// Una carpeta llamada Todo.dat es un Todo.dat que falta: el aviso y el fin, sin dibujar nada.
TEST_F(TPrueba_Fallos, Carpeta_En_Lugar_De_Todo_Dat) {
    fs::create_directory(Ruta("Todo.dat"));
    Escribir_Archivo("Ubica.txt", "010203/A/B/C/\n");

    Arrancar();

    EXPECT_EQ(Ventana.Llamadas,
              (std::vector<std::string>{"Mensaje Error fatal en la Aplicación. El archivo \"" +
                                            Carpeta.Ruta() + "/Todo.dat\" no existe",
                                        "Terminar"}));
    EXPECT_FALSE(Navegacion.Fichas().Abierto());
}

// Una carpeta llamada Ubica.txt es una tabla que falta: su aviso, y la consulta sigue.
TEST_F(TPrueba_Fallos, Carpeta_En_Lugar_De_Ubica_Txt) {
    Escribir_Fichas(Fichas_Decenas(100, 1));
    fs::create_directory(Ruta("Ubica.txt"));

    Arrancar();
    Navegacion.Avanzar_Ficha();

    EXPECT_EQ(Ventana.Mensajes, std::vector<std::string>{Falta_Ubica});
    EXPECT_FALSE(Navegacion.Geografia().Cargada());
    EXPECT_TRUE(Ventana.Enfocada);
    EXPECT_EQ(Ventana.Contador, "100 / 2");
    EXPECT_EQ(Textos_Fila(1), (std::vector<std::string>{"21", "01-02-03", "", "", ""}));
}

} // namespace
