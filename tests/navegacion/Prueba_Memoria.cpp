#include "Prueba_Navegacion.h"
#include "Reservas_Contadas.h"

namespace {

// Una ventana que no guarda nada: lo que se cuenta es solo lo que pide la navegación.
class TVentana_Muda final : public TOperaciones_Ventana {
public:
    int Filas_Rejilla() const override { return TVentana_Falsa::Filas; }
    void Limpiar_Filas(int, int) override {}
    void Ancho_Columna(int, int) override {}
    void Texto_Celda(int, int, const std::string&) override {}
    void Alineacion_Celda(int, int, TAlineacion) override {}
    void Color_Celda(int, int, TColor) override {}
    void Negrita_Celda(int, int, bool) override {}
    void Texto_Contador(const std::string&) override {}
    std::int32_t Paso_Pagina() const override { return 20; }
    std::string Texto_Busqueda() const override { return "12345"; }
    void Enfocar_Busqueda() override {}
    void Mensaje(const std::string&) override {}
    void Terminar() override {}
};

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
    TVentana_Muda Muda;
    TNavegacion Consulta{Muda, "."};
    Consulta.Arrancar(Carpeta.Ruta().string());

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
