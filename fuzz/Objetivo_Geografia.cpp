// Objetivo diferencial del cargador de Ubica.txt. La entrada es el archivo entero: se carga
// con TLista_Geografia y con una lectura ingenua del formato escrita aquí (líneas cortadas a
// mano, cuatro std::string por entrada, búsqueda recorriendo la lista). Las dos deben dar las
// mismas entradas (la tabla guarda solo las que una búsqueda puede devolver) y la misma
// respuesta a cada código.
#include "Carpeta_Del_Proceso.h"
#include "Comprobacion.h"
#include "Ficha.h"
#include "Geografia.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using TEntrada_Modelo = std::array<std::string, 4>; // código, estado, distrito, municipio
using TTabla_Modelo = std::vector<TEntrada_Modelo>;

// Entradas de las que se sacan códigos de búsqueda, al principio y al final de la tabla.
constexpr std::size_t Entradas_Sondeadas = 32;
// Códigos de búsqueda tomados de los primeros bytes de la entrada, tres bytes cada uno.
constexpr std::size_t Codigos_De_Bytes = 8;

// El texto acaba en el primer Ctrl-Z y todo CR se descarta como si no estuviera; después una
// línea acaba en LF, y un LF final no abre otra línea.
std::vector<std::string> Lineas_Modelo(std::string_view Contenido) {
    std::string Texto;
    for (const char C : Contenido.substr(0, Contenido.find('\x1A'))) {
        if (C != '\r') {
            Texto += C;
        }
    }
    std::vector<std::string> Lineas;
    std::string Linea;
    for (const char C : Texto) {
        if (C == '\n') {
            Lineas.push_back(Linea);
            Linea.clear();
        } else {
            Linea += C;
        }
    }
    if (!Texto.empty() && Texto.back() != '\n') {
        Lineas.push_back(Linea);
    }
    return Lineas;
}

// Cada campo es lo que hay antes de la siguiente "/"; sin "/", ese campo y los demás quedan
// vacíos.
TEntrada_Modelo Campos_Modelo(std::string Resto) {
    TEntrada_Modelo Campos;
    for (auto& Campo : Campos) {
        const auto Barra = Resto.find('/');
        if (Barra == std::string::npos) {
            break;
        }
        Campo = Resto.substr(0, Barra);
        Resto.erase(0, Barra + 1);
    }
    return Campos;
}

TTabla_Modelo Tabla_Modelo(std::string_view Contenido) {
    TTabla_Modelo Tabla;
    for (const auto& Linea : Lineas_Modelo(Contenido)) {
        Tabla.push_back(Campos_Modelo(Linea));
    }
    return Tabla;
}

// Recorre toda la tabla: la última entrada con la clave gana.
std::array<std::string, 3> Buscar_Modelo(const TTabla_Modelo& Tabla, std::string_view Codigo) {
    std::string Clave;
    for (const char C : Codigo) {
        if (C != '-') {
            Clave += C;
        }
    }
    std::array<std::string, 3> Nombres;
    for (const auto& Entrada : Tabla) {
        if (Entrada[0] == Clave) {
            Nombres = {Entrada[1], Entrada[2], Entrada[3]};
        }
    }
    return Nombres;
}

// Valor de una parte del código tal como la escribe Codigo_Texto: dos cifras (00 a 99) o tres
// (100 a 255); -1 si la parte no puede salir de un byte.
int Parte_Codigo(std::string_view Cifras) {
    int Valor = 0;
    for (const char C : Cifras) {
        if (C < '0' || C > '9') {
            return -1;
        }
        Valor = Valor * 10 + (C - '0');
    }
    const bool Canonica = Cifras.size() == 2 || (Cifras.size() == 3 && Valor >= 100);
    return Canonica && Valor <= 255 ? Valor : -1;
}

// Los códigos cuyo Codigo_Texto sin guiones es la clave: uno por cada forma de partirla.
std::vector<TFicha> Codigos_De_Clave(std::string_view Clave) {
    std::vector<TFicha> Codigos;
    for (const std::size_t Primera : {2, 3}) {
        for (const std::size_t Segunda : {2, 3}) {
            if (Clave.size() < Primera + Segunda + 2 || Clave.size() > Primera + Segunda + 3) {
                continue;
            }
            const int Partes[3] = {Parte_Codigo(Clave.substr(0, Primera)),
                                   Parte_Codigo(Clave.substr(Primera, Segunda)),
                                   Parte_Codigo(Clave.substr(Primera + Segunda))};
            if (std::find(std::begin(Partes), std::end(Partes), -1) != std::end(Partes)) {
                continue;
            }
            TFicha Ficha;
            for (std::size_t Parte = 0; Parte < 3; ++Parte) {
                Ficha.Codigo[Parte] = static_cast<std::uint8_t>(Partes[Parte]);
            }
            Codigos.push_back(Ficha);
        }
    }
    return Codigos;
}

// Códigos que aciertan (sacados de las claves de la tabla) y códigos cualesquiera (de los
// primeros bytes de la entrada).
std::vector<std::string> Codigos_A_Buscar(const TTabla_Modelo& Tabla, std::string_view Contenido) {
    std::vector<TFicha> Codigos;
    for (std::size_t Indice = 0; Indice < Tabla.size(); ++Indice) {
        if (Indice < Entradas_Sondeadas || Tabla.size() - Indice <= Entradas_Sondeadas) {
            const auto De_Clave = Codigos_De_Clave(Tabla[Indice][0]);
            Codigos.insert(Codigos.end(), De_Clave.begin(), De_Clave.end());
        }
    }
    for (std::size_t Inicio = 0; Inicio + 3 <= Contenido.size() && Inicio < 3 * Codigos_De_Bytes;
         Inicio += 3) {
        TFicha Ficha;
        for (std::size_t Parte = 0; Parte < 3; ++Parte) {
            Ficha.Codigo[Parte] = static_cast<std::uint8_t>(Contenido[Inicio + Parte]);
        }
        Codigos.push_back(Ficha);
    }
    std::vector<std::string> Textos;
    for (const auto& Ficha : Codigos) {
        Textos.push_back(Codigo_Texto(Ficha));
    }
    return Textos;
}

// Solo se guarda lo que una búsqueda puede devolver: la última entrada de cada clave que sale de
// algún código, en el orden de esas últimas entradas.
TTabla_Modelo Guardadas_Modelo(const TTabla_Modelo& Tabla) {
    std::map<std::string, std::size_t> Ultima;
    for (std::size_t Indice = 0; Indice < Tabla.size(); ++Indice) {
        Ultima[Tabla[Indice][0]] = Indice;
    }
    TTabla_Modelo Guardadas;
    for (std::size_t Indice = 0; Indice < Tabla.size(); ++Indice) {
        const std::string& Clave = Tabla[Indice][0];
        if (Ultima[Clave] == Indice && !Codigos_De_Clave(Clave).empty()) {
            Guardadas.push_back(Tabla[Indice]);
        }
    }
    return Guardadas;
}

void Comparar_Entradas(const TTabla_Modelo& Modelo, const TLista_Geografia& Lista) {
    Exigir_Igual("número de entradas", static_cast<std::int64_t>(Modelo.size()),
                 static_cast<std::int64_t>(Lista.Entradas()));
    const TTabla_Modelo Guardadas = Guardadas_Modelo(Modelo);
    Exigir_Igual("número de entradas guardadas", static_cast<std::int64_t>(Guardadas.size()),
                 static_cast<std::int64_t>(Lista.Guardadas()));
    for (std::size_t Indice = 0; Indice < Guardadas.size(); ++Indice) {
        const TGeografia Entrada = Lista.Guardada(Indice);
        const std::string_view Campos[4] = {Entrada.Codigo, Entrada.Estado, Entrada.Distrito,
                                            Entrada.Municipio};
        for (std::size_t Campo = 0; Campo < 4; ++Campo) {
            Exigir_Igual("guardada " + std::to_string(Indice) + ", campo " + std::to_string(Campo),
                         Guardadas[Indice][Campo], Campos[Campo]);
        }
    }
}

void Comparar_Busqueda(const std::array<std::string, 3>& Esperados, const TUbicacion& Obtenida,
                       const std::string& Codigo) {
    const std::string_view Obtenidos[3] = {Obtenida.Estado, Obtenida.Distrito, Obtenida.Municipio};
    for (std::size_t Nombre = 0; Nombre < 3; ++Nombre) {
        Exigir_Igual("nombre " + std::to_string(Nombre) + " de " + Codigo, Esperados[Nombre],
                     Obtenidos[Nombre]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Datos, std::size_t Tamano) {
    const std::string Contenido(reinterpret_cast<const char*>(Datos), Tamano);
    const std::string Ruta = Carpeta_Del_Proceso().Escribir("Ubica.txt", Contenido);

    const TTabla_Modelo Modelo = Tabla_Modelo(Contenido);
    const auto Codigos = Codigos_A_Buscar(Modelo, Contenido);
    const std::array<std::string, 3> Sin_Nombres;

    // Con bloques normales y con bloques de pocos bytes, en los que casi toda línea es larga.
    for (const std::size_t Bytes_Bloque : {TDivision_Lineas::Bytes_Bloque_Normal, std::size_t{7}}) {
        TLista_Geografia Lista(Bytes_Bloque);
        for (const auto& Codigo : Codigos) {
            Comparar_Busqueda(Sin_Nombres, Lista.Buscar(Codigo), Codigo + " antes de cargar");
        }

        Lista.Cargar(Ruta);
        Exigir_Igual("cargada", true, Lista.Cargada());
        Comparar_Entradas(Modelo, Lista);
        for (const auto& Codigo : Codigos) {
            Comparar_Busqueda(Buscar_Modelo(Modelo, Codigo), Lista.Buscar(Codigo), Codigo);
        }

        Lista.Liberar();
        Exigir_Igual("cargada tras liberar", false, Lista.Cargada());
        Exigir_Igual("entradas tras liberar", 0, static_cast<std::int64_t>(Lista.Entradas()));
        for (const auto& Codigo : Codigos) {
            Comparar_Busqueda(Sin_Nombres, Lista.Buscar(Codigo), Codigo + " tras liberar");
        }
    }
    return 0;
}
