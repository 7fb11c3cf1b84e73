// Banco de la ventana principal, con la plataforma que dé CMake (offscreen; en Windows, la de
// ventanas de Windows, la única que lleva su Qt estático). Cada cifra es una razón entre dos
// medianas medidas en la misma ejecución, alternando las dos mediciones:
//  1. de la construcción de la ventana a su primera página pintada (3.000.000 fichas, tabla de
//     10.000 líneas) frente a lo mismo para una ventana mínima con un QTableWidget vacío de
//     5 × 22;
//  2. de un clic de movimiento a la página repintada frente a un repintado de la rejilla sola.
// Como referencia se mide también el arranque de la navegación sola, sobre una ventana que no
// hace nada: es la parte del arranque que no depende de la ventana, y lo que queda al quitarla
// es lo que cuesta la ventana misma. Los dos arranques se desglosan además en construcción,
// show y el resto hasta la página pintada.
// Uso: bench_ventana [REPETICIONES]
#include "Generador_Datos.h"
#include "Navegacion.h"
#include "Unidad_Principal.h"
#include "Ventana_Nula.h"
#include "Vigia_Pintado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using TReloj = std::chrono::steady_clock;

double Milisegundos(TReloj::duration Duracion) {
    return std::chrono::duration<double, std::milli>(Duracion).count();
}

double Mediana(std::vector<double> Valores) {
    std::sort(Valores.begin(), Valores.end());
    return Valores[Valores.size() / 2];
}

// Un arranque por fases: construir la ventana, mostrarla y, desde ahí, llegar a la primera
// página pintada (activación, arranque de la navegación y pintado de toda la ventana).
struct TArranque {
    TReloj::time_point Inicio = TReloj::now();
    TReloj::time_point Construida;
    TReloj::time_point Mostrada;
    TReloj::time_point Pintada;

    double Total() const { return Milisegundos(Pintada - Inicio); }
};

TArranque Arranque_Minimo() {
    TArranque Arranque;
    QWidget Ventana;
    auto* Tabla = new QTableWidget(22, 5, &Ventana);
    (new QVBoxLayout(&Ventana))->addWidget(Tabla);
    Ventana.resize(652, 464);
    TVigia_Pintado Vigia(*Tabla);
    Arranque.Construida = TReloj::now();
    Ventana.show();
    Arranque.Mostrada = TReloj::now();
    Vigia.Esperar();
    Arranque.Pintada = TReloj::now();
    return Arranque;
}

TArranque Arranque_Principal(const std::string& Carpeta) {
    TArranque Arranque;
    TForma_Principal Forma(Carpeta, ".");
    TVigia_Pintado Vigia(*Forma.findChild<QTableView*>(QStringLiteral("AdvStringGrid1")));
    Arranque.Construida = TReloj::now();
    Forma.show();
    Arranque.Mostrada = TReloj::now();
    Vigia.Esperar();
    Arranque.Pintada = TReloj::now();
    return Arranque;
}

// Medianas de cada fase y del total de una serie de arranques.
void Imprimir_Fases(const char* Nombre, const std::vector<TArranque>& Arranques) {
    std::vector<double> Construccion, Muestra, Pintado, Total;
    for (const TArranque& Arranque : Arranques) {
        Construccion.push_back(Milisegundos(Arranque.Construida - Arranque.Inicio));
        Muestra.push_back(Milisegundos(Arranque.Mostrada - Arranque.Construida));
        Pintado.push_back(Milisegundos(Arranque.Pintada - Arranque.Mostrada));
        Total.push_back(Arranque.Total());
    }
    std::printf("    %s: construcción %.3f ms, show %.3f ms, hasta la página pintada %.3f ms; "
                "total %.3f ms\n",
                Nombre, Mediana(Construccion), Mediana(Muestra), Mediana(Pintado), Mediana(Total));
}

std::vector<double> Totales(const std::vector<TArranque>& Arranques) {
    std::vector<double> Valores;
    for (const TArranque& Arranque : Arranques) {
        Valores.push_back(Arranque.Total());
    }
    return Valores;
}

double Arranque_Sin_Ventana(const std::string& Carpeta) {
    const auto Inicio = TReloj::now();
    TVentana_Nula Ventana;
    TNavegacion Navegacion(Ventana, ".");
    Navegacion.Arrancar(Carpeta);
    return Milisegundos(TReloj::now() - Inicio);
}

struct TFigura {
    const char* Objetivo;
    double Medido;
};

// Tabla final; el ancho de la primera columna se cuenta en caracteres, no en bytes.
void Imprimir(const std::vector<TFigura>& Figuras) {
    constexpr double Limite = 1.3;
    constexpr int Ancho = 60;
    auto Fila = [](const QString& Objetivo, const QString& Medido, const QString& Cumple) {
        // En UTF-8, como el resto de la salida, también en Windows.
        std::printf("%s | %s | %s\n", Objetivo.leftJustified(Ancho).toUtf8().constData(),
                    Medido.leftJustified(7).toUtf8().constData(), Cumple.toUtf8().constData());
    };
    std::printf("\n");
    Fila(QStringLiteral("objetivo"), QStringLiteral("medido"), QStringLiteral("cumple"));
    for (const TFigura& Figura : Figuras) {
        Fila(QString::fromUtf8(Figura.Objetivo),
             QStringLiteral("%1 ×").arg(Figura.Medido, 0, 'f', 2),
             Figura.Medido <= Limite ? QStringLiteral("sí") : QStringLiteral("no"));
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", PLATAFORMA_BANCO);
    QApplication Aplicacion(argc, argv);
    const int Repeticiones = argc > 1 ? std::max(3, std::atoi(argv[1])) : 30;

    QTemporaryDir Carpeta;
    const std::string Ruta = QFile::encodeName(Carpeta.path()).toStdString();
    Generar_Datos({3'000'000, 10'000, 1}, Ruta);

    // Una vuelta de cada una antes de medir: cachés de letras y estilos calientes para ambas.
    Arranque_Minimo();
    Arranque_Principal(Ruta);
    std::vector<TArranque> Arranques_Minimo, Arranques_Principal;
    std::vector<double> Navegacion;
    for (int I = 0; I < Repeticiones; ++I) {
        Arranques_Minimo.push_back(Arranque_Minimo());
        Arranques_Principal.push_back(Arranque_Principal(Ruta));
        Navegacion.push_back(Arranque_Sin_Ventana(Ruta));
    }
    const std::vector<double> Minimo = Totales(Arranques_Minimo);
    const std::vector<double> Principal = Totales(Arranques_Principal);

    TForma_Principal Forma(Ruta, ".");
    auto* Rejilla = Forma.findChild<QTableView*>(QStringLiteral("AdvStringGrid1"));
    auto* Avanzar = Forma.findChild<QAbstractButton*>(QStringLiteral("fcButtonGroup2fcShapeBtn5"));
    TVigia_Pintado Vigia(*Rejilla);
    Forma.show();
    Vigia.Esperar();
    std::vector<double> Clic, Repintado;
    for (int I = 0; I < Repeticiones * 10; ++I) {
        Vigia.Olvidar();
        auto Inicio = TReloj::now();
        Avanzar->click();
        Vigia.Esperar();
        Clic.push_back(Milisegundos(TReloj::now() - Inicio));

        Inicio = TReloj::now();
        Rejilla->viewport()->repaint();
        Repintado.push_back(Milisegundos(TReloj::now() - Inicio));
    }

    std::printf("Ventana principal, 3.000.000 fichas y 10.000 líneas; medianas de %d y %d "
                "repeticiones:\n",
                Repeticiones, Repeticiones * 10);
    std::printf("  construcción a primera página: principal %.3f ms, mínima %.3f ms "
                "(de la principal, %.3f ms son la navegación sola)\n",
                Mediana(Principal), Mediana(Minimo), Mediana(Navegacion));
    // Lo que cuesta la ventana por sí misma: el arranque de la navegación se mide aparte.
    const double Ventana_Sola = Mediana(Principal) - Mediana(Navegacion);
    std::printf("  la principal sin la navegación sola: %.3f ms, %.2f × la mínima\n", Ventana_Sola,
                Ventana_Sola / Mediana(Minimo));
    Imprimir_Fases("principal", Arranques_Principal);
    Imprimir_Fases("mínima", Arranques_Minimo);
    std::printf("  clic a página repintada %.3f ms, repintado de la rejilla %.3f ms\n",
                Mediana(Clic), Mediana(Repintado));
    Imprimir({{"construcción a primera página ≤ 1.3 × la ventana mínima",
               Mediana(Principal) / Mediana(Minimo)},
              {"clic de movimiento a página ≤ 1.3 × un repintado de rejilla",
               Mediana(Clic) / Mediana(Repintado)}});
    return 0;
}
