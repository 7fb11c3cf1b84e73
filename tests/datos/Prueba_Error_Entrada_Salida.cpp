/*
 * Checks the number and text of input and output errors, first built from their number and then
 * translated from errno. The translation is tried with a path, through Error_De_Apertura, and
 * without one, through Error_De_Errno, and Describir turns each result into a single string to
 * compare.
 */
#include "Apoyo.h"
#include "Error_Entrada_Salida.h"
#include "Errores_Posix.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Number and text go together because the number alone does not tell errors apart: 5 may come as
// "File access denied" or as "I/O error 5".
std::string Describir(const TError_Entrada_Salida& Error) {
    return std::to_string(Error.Numero()) + " " + Error.what();
}

TEST(Prueba_Error_Entrada_Salida, Texto_Segun_El_Numero) {
    // Numbers without a text of their own get a generic one that includes the number.
    const std::pair<int, const char*> Casos[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {103, "I/O error 103"},
        {131, "I/O error 131"},
        {32, "I/O error 32"},
    };
    for (const auto& [Numero, Texto] : Casos) {
        const TError_Entrada_Salida Error(Numero);
        EXPECT_EQ(Error.Numero(), Numero);
        EXPECT_STREQ(Error.what(), Texto);
    }
}

TEST(Prueba_Error_Entrada_Salida, Traduccion_De_Errno) {
    TCarpeta_Temporal Carpeta;
    // The temporary folder exists, while "falta" is not created in it. For ENOENT that is the
    // difference between 2 and 3.
    const std::string En_Carpeta = Carpeta.Ruta("Todo.dat");
    const std::string Sin_Carpeta = Carpeta.Ruta("falta/Todo.dat");
    struct TCaso {
        int Errno;
        std::string Ruta;
        std::string Esperado;
    };
    for (const TCaso& Caso : {
             // A bare name and a name in the root also count as having their folder.
             TCaso{ENOENT, En_Carpeta, "2 File not found"},
             TCaso{ENOENT, "Todo.dat", "2 File not found"},
             TCaso{ENOENT, "/Todo.dat", "2 File not found"},
             TCaso{ENOENT, Sin_Carpeta, "3 Invalid filename"},
             TCaso{ENOTDIR, En_Carpeta, "3 Invalid filename"},
             TCaso{EMFILE, En_Carpeta, "4 Too many open files"},
             TCaso{ENFILE, En_Carpeta, "4 Too many open files"},
             TCaso{EACCES, En_Carpeta, "5 File access denied"},
             TCaso{EPERM, En_Carpeta, "5 File access denied"},
             TCaso{EROFS, En_Carpeta, "5 File access denied"},
             TCaso{EBUSY, En_Carpeta,
                   std::to_string(EBUSY) + " I/O error " + std::to_string(EBUSY)},
             // EIO vale 5 como el acceso denegado, pero su texto es el genérico.
             TCaso{EIO, En_Carpeta, std::to_string(EIO) + " I/O error " + std::to_string(EIO)},
         }) {
        SCOPED_TRACE(std::to_string(Caso.Errno) + " " + Caso.Ruta);
        EXPECT_EQ(Describir(Error_De_Apertura(Caso.Errno, Caso.Ruta)), Caso.Esperado);
        // Without a path the missing folder cannot be noticed, so ENOENT gives 2 there and the
        // case that expects 3 is left out.
        if (Caso.Ruta != Sin_Carpeta) {
            EXPECT_EQ(Describir(Error_De_Errno(Caso.Errno)), Caso.Esperado);
        }
    }
}

} // namespace
