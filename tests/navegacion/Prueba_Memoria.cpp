#include "Prueba_Navegacion.h"
#include "Reservas_Contadas.h"
#include "Ventana_Nula.h"

namespace {

// Tras la primera página, los búferes de la navegación ya tienen sitio: ni las páginas
// siguientes ni las búsquedas piden memoria.
TEST_F(TPrueba_Navegacion, Dibujar_Y_Buscar_No_Piden_Memoria) {
    std::vector<TFicha> Fichas = Fichas_Decenas(5000, 1);
    for (std::size_t Indice = 0; Indice < Fichas.size(); ++Indice) {
        Fichas[Indice].Codigo = {static_cast<std::uint8_t>(1 + Indice % 2), 2, 3};
    }
    Escribir_Fichas(Fichas);
    Escribir_Archivo("Ubica.txt", "010203/M\xE9rida/Libertador/ Ca\xF1o Amarillo /\r\n"
                                  "020203/Distrito Capital/Libertador/Santa Rosal\xED"
                                  "a/\r\n");
    TVentana_Nula Muda;
    Muda.Busqueda = "12345";
    TNavegacion Consulta{Muda, "."};
    Consulta.Arrancar(Carpeta.Ruta());

    const TReservas_Contadas Reservas;
    Consulta.Avanzar_Pagina();
    Consulta.Ir_Ultima();
    Consulta.Retroceder_Ficha();
    Consulta.Buscar_Numero(12345);
    Consulta.Buscar_Numero(40001);
    Consulta.Buscar();
    Consulta.Ir_Primera();
    EXPECT_EQ(Reservas.Reservas(), 0);
}

} // namespace
