// Un sistema de archivos que entrega de 1 a 7 bytes por lectura y a veces la interrumpe: las
// páginas, las búsquedas y los errores son los mismos que con lecturas enteras.
#include "Error_Entrada_Salida.h"
#include "Lecturas_Cortas.h"
#include "Plataforma.h"
#include "Prueba_Navegacion.h"

#include <filesystem>
#include <random>

namespace {

constexpr std::uint32_t Semillas[] = {1, 2, 3};

// Lo que muestra la ventana tras una orden: posición, contador y los textos de la rejilla, o el
// error de E/S que escapó de la orden.
std::string Estado_Tras(const std::string& Orden, const TNavegacion& Navegacion,
                        const TVentana_Falsa& Ventana, const std::string& Error) {
    std::string Estado =
        Orden + ": " + std::to_string(Navegacion.Posicion_Actual()) + " [" + Ventana.Contador + "]";
    for (int Fila = 1; Fila < Filas_Con_Cabecera; ++Fila) {
        for (int Columna = 0; Columna < Columnas; ++Columna) {
            Estado += " " + Ventana.Celda(Columna, Fila).Texto;
        }
    }
    return Error.empty() ? Estado : Estado + " <" + Error + ">";
}

// El ejemplo de la búsqueda (cien fichas de números 0, 10, … 990) recorrido entero: arranque,
// movimientos con varios pasos y las búsquedas del ejemplo. Acortar deja en Todo.dat, tras el
// arranque, solo ese número de bytes. Devuelve el estado tras cada orden y todas las llamadas a
// la ventana.
class TConsulta_Entera {
public:
    TConsulta_Entera(const std::string& Carpeta, std::int32_t Fichas_Tramo,
                     std::optional<std::uintmax_t> Acortar = std::nullopt)
        : Navegacion(Ventana, ".", Fichas_Tramo) {
        Hacer("Arrancar", [&] { Navegacion.Arrancar(Carpeta); });
        if (Acortar) {
            std::filesystem::resize_file(Carpeta + "/Todo.dat", *Acortar);
        }
        for (const std::int32_t Paso : {40, 20, 7, -5, 0, 1000}) {
            Ventana.Paso = Paso;
            Hacer("Avanzar_Pagina", [&] { Navegacion.Avanzar_Pagina(); });
            Hacer("Avanzar_Ficha", [&] { Navegacion.Avanzar_Ficha(); });
            Hacer("Retroceder_Pagina", [&] { Navegacion.Retroceder_Pagina(); });
        }
        Hacer("Ir_Ultima", [&] { Navegacion.Ir_Ultima(); });
        Hacer("Ir_Primera", [&] { Navegacion.Ir_Primera(); });
        Hacer("Retroceder_Ficha", [&] { Navegacion.Retroceder_Ficha(); });
        for (const char* Texto : {"500", "505", "515", "20", "30", "10", "0", "810", "990", "995",
                                  "00000510", "15", "2147483647", "455", "1"}) {
            Ventana.Busqueda = Texto;
            Hacer(std::string("Buscar ") + Texto, [&] { Navegacion.Buscar(); });
        }
        Navegacion.Cerrar();
    }

    TVentana_Falsa Ventana;
    TNavegacion Navegacion;
    std::vector<std::string> Estados;

private:
    template <typename TOrden> void Hacer(const std::string& Nombre, TOrden&& Orden) {
        std::string Error;
        try {
            Orden();
        } catch (const TError_Entrada_Salida& Excepcion) {
            Error = std::to_string(Excepcion.Numero()) + " " + Excepcion.what();
        }
        Estados.push_back(Estado_Tras(Nombre, Navegacion, Ventana, Error));
    }
};

class TPrueba_Lecturas_Cortas : public TPrueba_Navegacion {
protected:
    void SetUp() override {
        Escribir_Fichas(Fichas_Decenas(100));
        Escribir_Archivo("Ubica.txt", "010203/M\xE9rida/Libertador/Ca\xF1o Amarillo/\n");
    }

    // La consulta con lecturas enteras y, para cada semilla, con lecturas cortas: lo mismo. La
    // de lecturas enteras ha de tener un estado que empiece por Inicio y termine en Final.
    void Comparar(std::int32_t Fichas_Tramo, std::optional<std::uintmax_t> Acortar,
                  const std::string& Inicio, const std::string& Final) {
        const TConsulta_Entera Entera(Carpeta.Ruta(), Fichas_Tramo, Acortar);
        ASSERT_TRUE(std::any_of(Entera.Estados.begin(), Entera.Estados.end(),
                                [&](const std::string& Estado) {
                                    return Estado.starts_with(Inicio) && Estado.ends_with(Final);
                                }))
            << "la consulta de referencia no muestra " << Inicio << " … " << Final;
        for (const std::uint32_t Semilla : Semillas) {
            SCOPED_TRACE("semilla " + std::to_string(Semilla));
            Escribir_Fichas(Fichas_Decenas(100));
            TLecturas_Cortas Cortas(Semilla);
            const TConsulta_Entera Cortada(Carpeta.Ruta(), Fichas_Tramo, Acortar);

            EXPECT_GT(Cortas.Interrumpidas(), 0);
            EXPECT_EQ(Cortada.Estados, Entera.Estados);
            EXPECT_EQ(Cortada.Ventana.Llamadas, Entera.Ventana.Llamadas);
        }
    }
};

TEST_F(TPrueba_Lecturas_Cortas, Paginas_Y_Busquedas_Como_Con_Lecturas_Enteras) {
    for (const std::int32_t Fichas_Tramo : {0, 16, TTramo_Fichas::Capacidad_Maxima}) {
        SCOPED_TRACE("tramo de " + std::to_string(Fichas_Tramo));
        Comparar(Fichas_Tramo, std::nullopt,
                 "Buscar 505: 50 [100 / 50] 500 01-02-03 Mérida Libertador Caño Amarillo 510",
                 "690 01-02-03 Mérida Libertador Caño Amarillo     ");
    }
}

// Todo.dat acortado tras el arranque a 50 fichas y 5 bytes: la página desde la 41 falla en la
// fila 10, la de la ficha 50, que ya no está entera; las nueve anteriores quedan escritas y el
// contador como estaba. Igual con lecturas cortas.
TEST_F(TPrueba_Lecturas_Cortas, Archivo_Acortado_Falla_Donde_Falta_Una_Ficha_Entera) {
    Comparar(0, 50 * Bytes_Ficha + 5, "Avanzar_Pagina: 41 [100 / 1] 410 01-02-03 Mérida",
             "490 01-02-03 Mérida Libertador Caño Amarillo" + std::string(12 * 5, ' ') +
                 " <100 Read beyond end of file>");
}

// Leer_En, directamente: cada tramo de un archivo de bytes al azar, desde cualquier byte, sale
// entero; cerca del final, hasta el final.
TEST(Lecturas_Cortas, Leer_En_Repite_Hasta_Tener_Todo) {
    TCarpeta_Temporal Carpeta;
    std::mt19937 Azar(7);
    std::string Contenido(1000, '\0');
    for (char& Byte : Contenido) {
        Byte = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(Azar));
    }
    Plataforma::TArchivo_Datos Archivo;
    Archivo.Abrir(Carpeta.Escribir("Todo.dat", Contenido));
    TLecturas_Cortas Cortas(11);
    for (const auto& [Desde, Bytes] :
         {std::pair{0, 1000}, std::pair{1, 160}, std::pair{993, 7}, std::pair{990, 160},
          std::pair{999, 8}, std::pair{1000, 8}, std::pair{1200, 8}}) {
        SCOPED_TRACE(std::to_string(Desde) + " + " + std::to_string(Bytes));
        std::string Leido(static_cast<std::size_t>(Bytes), '\0');
        Leido.resize(Archivo.Leer_En(Desde, Leido.data(), Leido.size()));
        EXPECT_EQ(Leido, Contenido.substr(std::min<std::size_t>(static_cast<std::size_t>(Desde),
                                                                Contenido.size()),
                                          static_cast<std::size_t>(Bytes)));
    }
    EXPECT_GT(Cortas.Llamadas(), 1000 / 7);
    EXPECT_GT(Cortas.Interrumpidas(), 0);
}

} // namespace
