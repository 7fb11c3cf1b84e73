// La salida estándar de una orden, con el descriptor 1 desviado a un archivo o a /dev/full
// mientras dura cada caso.
#include "Carpeta_Temporal.h"
#include "Error_Entrada_Salida.h"
#include "Salida_Orden.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <unistd.h>

namespace {

// Mientras vive, el descriptor 1 es Ruta; después vuelve a ser el de antes.
class TSalida_Desviada {
public:
    explicit TSalida_Desviada(const std::string& Ruta) : Anterior(::dup(STDOUT_FILENO)) {
        const int Nueva = ::open(Ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(Nueva, STDOUT_FILENO);
        ::close(Nueva);
    }
    ~TSalida_Desviada() {
        ::dup2(Anterior, STDOUT_FILENO);
        ::close(Anterior);
    }
    TSalida_Desviada(const TSalida_Desviada&) = delete;
    TSalida_Desviada& operator=(const TSalida_Desviada&) = delete;

private:
    int Anterior;
};

std::string Contenido(const std::string& Ruta) {
    std::ifstream Archivo(Ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(Archivo), {}};
}

// Caracteres de dos, tres y cuatro bytes que caen a caballo del búfer, escritos en trozos de
// varios tamaños: salen todos, en orden y una sola vez.
TEST(Prueba_Salida_Orden, Escribe_Cada_Byte_Una_Vez) {
    std::string Texto(8190, 'a');
    for (int Vez = 0; Vez < 3000; ++Vez) {
        Texto += "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80x";
    }
    for (const std::size_t Trozo :
         {std::size_t{1}, std::size_t{7}, std::size_t{8192}, Texto.size()}) {
        SCOPED_TRACE(Trozo);
        TCarpeta_Temporal Carpeta;
        {
            TSalida_Desviada Desviada(Carpeta.Ruta("salida"));
            TSalida_Orden Bufer(TCanal::Estandar);
            std::ostream Salida(&Bufer);
            for (std::size_t Desde = 0; Desde < Texto.size(); Desde += Trozo) {
                Salida << std::string_view(Texto).substr(Desde, Trozo) << std::flush;
            }
            EXPECT_TRUE(Salida.good());
            EXPECT_NO_THROW(Bufer.Cerrar());
        }
        EXPECT_EQ(Contenido(Carpeta.Ruta("salida")), Texto);
    }
}

// Un disco lleno: el flujo queda mal y Cerrar lanza el error del sistema.
TEST(Prueba_Salida_Orden, Un_Fallo_Al_Escribir_Se_Lanza_Al_Cerrar) {
    TSalida_Desviada Desviada("/dev/full");
    TSalida_Orden Bufer(TCanal::Estandar);
    std::ostream Salida(&Bufer);
    Salida << "página" << std::flush;
    EXPECT_TRUE(Salida.bad());
    try {
        Bufer.Cerrar();
        ADD_FAILURE() << "Cerrar no lanzó";
    } catch (const TError_Entrada_Salida& Error) {
        EXPECT_EQ(Error.Numero(), ENOSPC);
    }
}

} // namespace
