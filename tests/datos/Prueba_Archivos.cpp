#include "Apoyo.h"
#include "Archivos.h"

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

TEST(Prueba_Archivos, Buscar_Archivo) {
    struct TCaso {
        const char* Nombre;
        std::vector<std::string> Archivos;
        std::vector<std::string> Carpetas;
        // A bare name, or nullopt when no regular file should match; the loop adds the folder.
        std::optional<std::string> Encontrado;
    };
    for (const TCaso& Caso : {
             TCaso{"exacto", {"Todo.dat", "TODO.DAT"}, {}, "Todo.dat"},
             TCaso{"en mayúsculas", {"TODO.DAT", "Ubica.txt"}, {}, "TODO.DAT"},
             TCaso{"varios: el menor nombre",
                   {"todo.dat", "toDo.DAT", "TodO.dat", "TODO.dat", "tODO.DAT", "todO.daT",
                    "TOdo.dat", "todo.DAt"},
                   {},
                   "TODO.dat"},
             // El orden de readdir depende del sistema de archivos: otros dos juegos, para que
             // el menor no salga siempre en el mismo lugar.
             TCaso{"varios, otro juego",
                   {"todo.dat", "TODO.DAT", "Todo.DAT", "tODO.dat"},
                   {},
                   "TODO.DAT"},
             TCaso{"varios, un tercer juego",
                   {"TODo.dAt", "tOdo.dat", "todo.dAT", "ToDO.daT", "TOdO.DAT"},
                   {},
                   "TODo.dAt"},
             TCaso{"carpeta con el nombre exacto", {"todo.DAT"}, {"Todo.dat"}, "todo.DAT"},
             TCaso{"solo una carpeta", {}, {"Todo.dat", "TODO.DAT"}, std::nullopt},
             TCaso{"nombres parecidos", {"Todo.dat.bak", "Todo.da", "xTodo.dat"}, {}, std::nullopt},
             TCaso{"carpeta vacía", {}, {}, std::nullopt},
         }) {
        SCOPED_TRACE(Caso.Nombre);
        TCarpeta_Temporal Carpeta;
        for (const std::string& Archivo : Caso.Archivos) {
            Carpeta.Escribir(Archivo, "x");
        }
        for (const std::string& Subcarpeta : Caso.Carpetas) {
            ASSERT_EQ(::mkdir(Carpeta.Ruta(Subcarpeta).c_str(), 0755), 0);
        }
        const auto Esperado =
            Caso.Encontrado ? std::optional(Carpeta.Ruta(*Caso.Encontrado)) : std::nullopt;
        // The folder is passed with its trailing slash.
        EXPECT_EQ(Buscar_Archivo(Carpeta.Ruta() + "/", "Todo.dat"), Esperado);
    }
}

TEST(Prueba_Archivos, Carpeta_Que_No_Existe) {
    TCarpeta_Temporal Carpeta;
    EXPECT_EQ(Buscar_Archivo(Carpeta.Ruta("falta/"), "Todo.dat"), std::nullopt);
}

} // namespace
