#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Qué pide la línea de órdenes del programa:
//   ConsultaCedulas [CARPETA]                    la ventana, con los datos de CARPETA
//   ConsultaCedulas --buscar NUMERO [CARPETA]    la página de NUMERO, escrita sin ventana
//   ConsultaCedulas -h | --help | --version
// Sin CARPETA, los datos son los de la carpeta del ejecutable. Tras "--" todo es carpeta.
enum class TAccion_Programa { Ventana, Buscar, Ayuda, Version };

struct TOrden_Programa {
    TAccion_Programa Accion = TAccion_Programa::Ventana;
    std::optional<std::string> Carpeta;
    // El texto que se busca, tal como se escribió (con Buscar).
    std::string Numero;
    friend bool operator==(const TOrden_Programa&, const TOrden_Programa&) = default;
};

// Una línea de órdenes mal escrita: opción desconocida, valor que falta, carpeta que sobra.
class TError_Linea_Ordenes : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lee los argumentos (sin el nombre del programa) de izquierda a derecha; la primera de
// -h, --help o --version decide. Lanza TError_Linea_Ordenes ante lo que no entiende.
TOrden_Programa Interpretar_Linea_Ordenes(const std::vector<std::string>& Argumentos);

// La orden de búsqueda sin ventana, que no carga ninguna biblioteca gráfica:
//   consultacedulas-buscar NUMERO [CARPETA]
//   consultacedulas-buscar -h | --help | --version
// Da la misma TOrden_Programa que "ConsultaCedulas --buscar NUMERO [CARPETA]". Tras "--", el
// número y la carpeta pueden empezar por "-".
TOrden_Programa Interpretar_Orden_Buscar(const std::vector<std::string>& Argumentos);

// Textos de --help y --version de cada orden, con su salto de línea final.
std::string Texto_Ayuda();
std::string Texto_Version();
std::string Texto_Ayuda_Buscar();
std::string Texto_Version_Buscar();
