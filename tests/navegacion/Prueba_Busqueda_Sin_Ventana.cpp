#include "Busqueda_Sin_Ventana.h"
#include "Nombres_Con_Controles.h"
#include "Plataforma.h"
#include "Prueba_Navegacion.h"

#include <sstream>

namespace {

// Lo que escribe una búsqueda sin ventana.
struct TResultado {
    int Estado = -1;
    std::string Salida;
    std::string Errores;
};

// El ejemplo de cien fichas (Numero = 10 × índice) con una tabla que nombra su código.
class TPrueba_Sin_Ventana : public TPrueba_Navegacion {
protected:
    void SetUp() override {
        Escribir_Fichas(Fichas_Decenas(100));
        Escribir_Archivo("Ubica.txt", "010203/Miranda/Sucre/Petare \xC1/\r\n");
    }

    TResultado Buscar(const std::string& Numero) const {
        std::ostringstream Salida;
        std::ostringstream Errores;
        const int Estado = Buscar_Sin_Ventana(Numero, {Carpeta.Ruta()}, Salida, Errores);
        return {Estado, Salida.str(), Errores.str()};
    }

    // La página que la ventana muestra tras buscar Numero con el botón, sin separador de miles,
    // en el formato de la salida: cada fila escrita en una línea, el cero como "0".
    std::string Pagina_De_La_Ventana(const std::string& Numero) {
        TVentana_Falsa Falsa;
        TNavegacion Boton(Falsa, "");
        Boton.Arrancar(Carpeta.Ruta());
        Falsa.Busqueda = Numero;
        Boton.Buscar();
        std::string Pagina;
        for (int Fila = 1; Fila < Filas_Con_Cabecera; ++Fila) {
            if (Falsa.Celda(1, Fila).Texto.empty()) {
                continue;
            }
            for (int Columna = 0; Columna < Columnas; ++Columna) {
                const std::string& Texto = Falsa.Celda(Columna, Fila).Texto;
                Pagina += (Columna == 0 ? "" : "\t") + (Texto.empty() ? "0" : Texto);
            }
            Pagina += '\n';
        }
        return Pagina;
    }
};

// Veinte líneas desde la ficha Desde del ejemplo, con los nombres de la tabla en UTF-8.
std::string Lineas_Desde(int Desde, int Cantidad = Filas_Pagina) {
    std::string Lineas;
    for (int Ficha = Desde; Ficha < Desde + Cantidad; ++Ficha) {
        Lineas += std::to_string(10 * Ficha) + "\t01-02-03\tMiranda\tSucre\tPetare \xC3\x81\n";
    }
    return Lineas;
}

TEST_F(TPrueba_Sin_Ventana, Escribe_La_Pagina_Del_Boton_Buscar) {
    for (const auto& [Numero, Desde] : std::vector<std::pair<std::string, int>>{
             {"500", 50}, {"515", 51}, {"0", 1}, {"810", 80}, {"995", 80}, {"00000510", 51}}) {
        SCOPED_TRACE(Numero);
        const TResultado Resultado = Buscar(Numero);
        EXPECT_EQ(Resultado.Estado, 0);
        EXPECT_EQ(Resultado.Salida, Lineas_Desde(Desde));
        EXPECT_EQ(Resultado.Salida, Pagina_De_La_Ventana(Numero));
        EXPECT_EQ(Resultado.Errores, "");
    }
}

// Con menos de una página salen todas las fichas desde la 0, cuyo número 0 la rejilla deja en
// blanco; un tabulador dentro de un nombre no parte la columna.
TEST_F(TPrueba_Sin_Ventana, Menos_De_Una_Pagina_Y_Nombres_Con_Tabulador) {
    Escribir_Fichas(Fichas_Decenas(3));
    Escribir_Archivo("Ubica.txt", "010203/Mi\tranda/Sucre/Petare \xC1/\n");
    const TResultado Resultado = Buscar("10");
    EXPECT_EQ(Resultado.Estado, 0);
    EXPECT_EQ(Resultado.Salida, "0\t01-02-03\tMi randa\tSucre\tPetare \xC3\x81\n"
                                "10\t01-02-03\tMi randa\tSucre\tPetare \xC3\x81\n"
                                "20\t01-02-03\tMi randa\tSucre\tPetare \xC3\x81\n");
}

// Ningún control de los nombres llega a la salida: cada fila, una línea de cinco columnas.
TEST_F(TPrueba_Sin_Ventana, Nombres_Con_Controles_Salen_Visibles) {
    Escribir_Fichas(Fichas_Decenas(2));
    Escribir_Archivo("Ubica.txt", Linea_Con_Controles("010203"));
    const TResultado Resultado = Buscar("10");
    EXPECT_EQ(Resultado.Estado, 0);
    const std::string Fila = "\t01-02-03\t" + std::string(Nombres_Visibles) + "\n";
    EXPECT_EQ(Resultado.Salida, "0" + Fila + "10" + Fila);
}

TEST_F(TPrueba_Sin_Ventana, Sin_Tabla_Avisa_Y_Deja_Los_Nombres_Vacios) {
    Carpeta.Borrar("Ubica.txt");
    const TResultado Resultado = Buscar("500");
    EXPECT_EQ(Resultado.Estado, 0);
    EXPECT_EQ(Resultado.Errores, "No existe la Tabla de Ubicación Geográfica\n");
    EXPECT_EQ(Resultado.Salida.substr(0, Resultado.Salida.find('\n')), "500\t01-02-03\t\t\t");
}

TEST_F(TPrueba_Sin_Ventana, Fallos_Sin_Pagina_Con_Su_Mensaje) {
    struct TCaso {
        std::string Numero;
        std::string Errores;
    };
    const std::string Digitos = " no es un número de cédula: solo se admiten cifras\n";
    for (const TCaso& Caso :
         std::vector<TCaso>{{"12a45", "ConsultaCedulas: \"12a45\"" + Digitos},
                            {"-5", "ConsultaCedulas: \"-5\"" + Digitos},
                            {"", "ConsultaCedulas: \"\"" + Digitos},
                            {"2147483648", "'2147483648' is not a valid integer value.\n"}}) {
        SCOPED_TRACE(Caso.Numero);
        const TResultado Resultado = Buscar(Caso.Numero);
        EXPECT_EQ(Resultado.Estado, 1);
        EXPECT_EQ(Resultado.Salida, "");
        EXPECT_EQ(Resultado.Errores, Caso.Errores);
    }
}

TEST_F(TPrueba_Sin_Ventana, Sin_Todo_Dat_Da_El_Mensaje_Del_Programa) {
    Carpeta.Borrar("Todo.dat");
    const TResultado Resultado = Buscar("500");
    EXPECT_EQ(Resultado.Estado, 1);
    EXPECT_EQ(Resultado.Salida, "");
    EXPECT_EQ(Resultado.Errores, "Error fatal en la Aplicación. El archivo \"" +
                                     Plataforma::Ruta_Visible(Carpeta.Ruta() + "/Todo.dat") +
                                     "\" no existe\n");
}

} // namespace
