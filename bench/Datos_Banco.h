#pragma once

#include "Base_SQLite.h"
#include "Carpeta_Temporal.h"
#include "Ficha.h"

#include <memory>
#include <string>
#include <vector>

inline constexpr std::int64_t Fichas_Banco = 3'000'000;

// Un Ubica.txt y los códigos (texto de Codigo_Texto) de fichas que lo usan.
struct TTabla_Banco {
    std::string Ruta;
    std::vector<std::string> Codigos;
};

// Todo lo que los bancos leen, generado una vez al empezar en la carpeta temporal.
struct TDatos_Banco {
    std::string Carpeta_Paginas; // 3.000.000 fichas y una tabla de 10.000 líneas
    std::vector<TFicha> Fichas;  // las de Carpeta_Paginas
    std::unique_ptr<TBase_SQLite> Base;
    TTabla_Banco Tabla_Pequena; // 1.000 líneas
    TTabla_Banco Tabla_Grande;  // 200.000 líneas
    TTabla_Banco Tabla_Apinada; // 200.000 líneas de claves apiñadas (ver Claves_Apinadas)
    std::string Tabla_Paginas;  // la de Carpeta_Paginas
};

TDatos_Banco Preparar_Datos(const TCarpeta_Temporal& Temporal);
