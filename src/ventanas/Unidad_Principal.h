#pragma once

#include "Marco_Exterior.h"
#include "Navegacion.h"
#include "Operaciones_Ventana.h"
#include "Plataforma.h"

#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QStackedWidget;
class TBoton_Forma;
class TCaja_Incremento;
class TCesion_Atajos;
class TForma_Acerca;
class TGrupo_Botones;
class TPanel;
class TRejilla;
class TTexto_Estatico;
struct TAtajo;

// La ventana principal: barra superior (búsqueda, contador, incremento de paginación, acerca
// de), la rejilla de la página y la columna de botones de movimiento. Hace de ventana para la
// navegación y convierte cada clic en una orden.
class TForma_Principal final : public QWidget, public TOperaciones_Ventana {
    Q_OBJECT

public:
    // Carpeta_Datos: la carpeta de Todo.dat y Ubica.txt, en bytes del sistema de archivos.
    explicit TForma_Principal(std::string Carpeta_Datos,
                              std::string Separador_Miles = Plataforma::Separador_Miles());
    // Con los datos de la primera de Carpetas_Datos que tenga un Todo.dat.
    explicit TForma_Principal(std::vector<std::string> Carpetas_Datos,
                              std::string Separador_Miles = Plataforma::Separador_Miles());

    // La ventana que muestra "Acerca...".
    void Poner_Forma_Acerca(TForma_Acerca* Forma);

    int Filas_Rejilla() const override;
    void Limpiar_Filas(int Desde, int Hasta) override;
    void Ancho_Columna(int Columna, int Ancho) override;
    void Texto_Celda(int Columna, int Fila, std::string_view Texto) override;
    void Alineacion_Celda(int Columna, int Fila, TAlineacion Alineacion) override;
    void Color_Celda(int Columna, int Fila, TColor Color) override;
    void Negrita_Celda(int Columna, int Fila, bool Negrita) override;
    void Texto_Contador(std::string_view Texto) override;
    std::int32_t Paso_Pagina() const override;
    std::string Texto_Busqueda() const override;
    void Enfocar_Busqueda() override;
    void Mensaje(const std::string& Texto) override;
    // Pide el fin del bucle de mensajes; quien creó la ventana lo atiende.
    void Terminar() override;

signals:
    void Terminacion_Pedida();

protected:
    bool event(QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    void changeEvent(QEvent* Evento) override;

private:
    // Manejadores de eventos.
    void FormActivate() noexcept;
    bool FormClose() noexcept;
    void fcShapeBtn5Click() noexcept;
    void fcShapeBtn4Click() noexcept;
    void fcButtonGroup2fcShapeBtn1Click() noexcept;
    void fcButtonGroup2fcShapeBtn2Click() noexcept;
    void fcButtonGroup2fcShapeBtn3Click() noexcept;
    void fcButtonGroup2fcShapeBtn4Click() noexcept;
    void fcButtonGroup2fcShapeBtn5Click() noexcept;
    void fcButtonGroup2fcShapeBtn6Click() noexcept;
    void fcButtonGroup2fcShapeBtn7Click() noexcept;
    void MouseEnter(TBoton_Forma* Boton) noexcept;
    void MouseLeave(TBoton_Forma* Boton) noexcept;

    // Ejecuta la rutina de un manejador: publica la rejilla al terminar y muestra el cuadro de
    // error si la rutina lanza.
    template <typename TRutina> void Atender(TRutina&& Rutina) noexcept;
    void Publicar_Rejilla();

    void Crear_Controles();
    void Crear_Barra(QWidget* Pagina);
    void Crear_Cuerpo(QWidget* Pagina);
    void Crear_Columna(QWidget* Cuerpo);
    TBoton_Forma* Boton_Barra(const QString& Nombre, const QString& Titulo, const QRect& Lugar);
    void Conectar_Raton(TBoton_Forma* Boton);
    void Agregar_Atajo(TBoton_Forma* Boton, const TAtajo& Atajo,
                       void (TForma_Principal::*Manejador)() noexcept);
    void Centrar_Cliente();
    // Los colores fijos de la rejilla, legibles con el tema que tenga la ventana.
    void Ajustar_Colores();

    QStackedWidget* PageControl1 = nullptr;
    QWidget* TabSheet3 = nullptr;
    TPanel* fcPanel2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    TBoton_Forma* fcShapeBtn5 = nullptr;
    TTexto_Estatico* StaticText8 = nullptr;
    QLabel* Label9 = nullptr;
    TCaja_Incremento* SpinEdit1 = nullptr;
    TBoton_Forma* fcShapeBtn4 = nullptr;
    TPanel* fcPanel3 = nullptr;
    TGrupo_Botones* fcButtonGroup2 = nullptr;
    TPanel* fcPanel4 = nullptr;
    TRejilla* AdvStringGrid1 = nullptr;
    TForma_Acerca* Forma_Acerca = nullptr;
    TCesion_Atajos* Cesion_Atajos = nullptr;

    // Tamaño exterior 660 × 492.
    TMarco_Exterior Marco{QSize(660, 492)};
    std::vector<std::string> Carpetas;
    TNavegacion Navegacion;
    bool Arranque_Pendiente = true;
    bool Primera_Vista = true;
};
