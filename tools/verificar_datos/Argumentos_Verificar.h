#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// La orden: verificar_datos [--] [CARPETA], o bien -h, --help o --version.
enum class TPeticion_Verificacion { Verificar, Ayuda, Version };

struct TOrden_Verificacion {
    TPeticion_Verificacion Peticion = TPeticion_Verificacion::Verificar;
    // La carpeta actual si no se da.
    std::string Carpeta = ".";
};

// Una orden mal escrita.
class TError_Orden_Verificacion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* Uso_Verificar_Datos = "Uso: verificar_datos [CARPETA]";

// Texto de --help, con su salto de línea final.
std::string Ayuda_Verificar_Datos();

// La primera de -h, --help o --version decide. Lanza TError_Orden_Verificacion ante una opción
// desconocida (todo lo que empieza por "-", salvo tras "--") o una carpeta que sobra.
TOrden_Verificacion Interpretar_Orden_Verificacion(const std::vector<std::string>& Argumentos);
