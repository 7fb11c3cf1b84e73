#pragma once

#include "Generador_Datos.h"

#include <string>
#include <vector>

// La orden: generar_datos [--fichas N] [--lineas M] [--semilla S] [--apinada] [--] CARPETA, o bien
// -h, --help o --version, que no generan nada.
enum class TPeticion_Generacion { Generar, Ayuda, Version };

struct TOrden_Generacion {
    TPeticion_Generacion Peticion = TPeticion_Generacion::Generar;
    TParametros_Generacion Parametros;
    std::string Carpeta;
};

// Una orden mal escrita.
class TError_Argumentos : public TError_Generacion {
public:
    using TError_Generacion::TError_Generacion;
};

inline constexpr const char* Uso_Generar_Datos =
    "uso: generar_datos [--fichas N] [--lineas M] [--semilla S] [--apinada] CARPETA";

// Texto de --help, con su salto de línea final.
std::string Ayuda_Generar_Datos();

// La primera de -h, --help o --version decide. Lanza TError_Argumentos ante una opción
// desconocida (todo lo que empieza por "-", salvo tras "--"), un valor que no es un número o
// una carpeta que falta o sobra.
TOrden_Generacion Interpretar_Argumentos(const std::vector<std::string>& Argumentos);
