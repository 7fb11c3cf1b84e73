#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct TLugares_Datos;

// Qué pide la línea de órdenes del programa:
//   ConsultaCedulas [--datos-usuario] [CARPETA]                   la ventana, con los datos
//   ConsultaCedulas [--datos-usuario] --buscar NUMERO [CARPETA]   la página de NUMERO, sin ventana
//   ConsultaCedulas -h | --help | --version
// Sin CARPETA, los datos son los de la carpeta del ejecutable o, con --datos-usuario, antes los
// de la carpeta de datos del usuario (Carpetas_Datos.h). Tras "--" todo es carpeta.
enum class TAccion_Programa { Ventana, Buscar, Ayuda, Version };

struct TOrden_Programa {
    TAccion_Programa Accion = TAccion_Programa::Ventana;
    std::optional<std::string> Carpeta;
    // El texto que se busca, tal como se escribió (con Buscar).
    std::string Numero;
    bool Datos_Usuario = false;
    friend bool operator==(const TOrden_Programa&, const TOrden_Programa&) = default;
};

// Una línea de órdenes mal escrita: opción desconocida, valor que falta, carpeta que sobra.
class TError_Linea_Ordenes : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lee los argumentos (sin el nombre del programa) de izquierda a derecha; la primera de
// -h, --help o --version decide, con el --datos-usuario que vaya antes, y lo que sigue no se
// lee. Lanza TError_Linea_Ordenes ante lo que no entiende.
TOrden_Programa Interpretar_Linea_Ordenes(const std::vector<std::string>& Argumentos);

// La orden de búsqueda sin ventana, que no carga ninguna biblioteca gráfica:
//   consultacedulas-buscar [--datos-usuario] NUMERO [CARPETA]
//   consultacedulas-buscar -h | --help | --version
// Da la misma TOrden_Programa que "ConsultaCedulas [--datos-usuario] --buscar NUMERO [CARPETA]".
// Tras "--", el número y la carpeta pueden empezar por "-".
TOrden_Programa Interpretar_Orden_Buscar(const std::vector<std::string>& Argumentos);

// Texto de --help, con su salto de línea final. Nombre es el nombre con que se llamó al
// programa; la ayuda dice de qué carpetas de Lugares lee los datos sin CARPETA, y en qué orden.
std::string Texto_Ayuda(const std::string& Nombre, bool Datos_Usuario,
                        const TLugares_Datos& Lugares);
// Texto de --version, con su salto de línea final.
std::string Texto_Version();
std::string Texto_Ayuda_Buscar();
std::string Texto_Version_Buscar();
