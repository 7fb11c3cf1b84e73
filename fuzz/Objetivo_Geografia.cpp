// Objetivo diferencial del cargador de Ubica.txt. La entrada es el archivo entero, de cualquier
// tamaño: se carga con TLista_Geografia de cuatro maneras (Interpretar sobre los bytes, Cargar
// desde el archivo, Cargar de siete en siete bytes, con lo que casi toda línea es más larga que
// un bloque, e Interpretar con un límite pequeño para los textos, que obliga a compactar) y con
// una lectura llana del formato escrita aquí (líneas cortadas a mano, campos sacados uno tras
// otro, y la última línea de cada clave guardada en un mapa, con lo que se muestra de cada
// nombre). Todas deben dar los mismos nombres para cada código buscado, en búsquedas sueltas y en
// varias a la vez, contar las mismas líneas y guardar solo la última entrada de cada clave que
// sale de algún código; la del límite pequeño, eso o, si no cabe, nada.
#include "Carpeta_Del_Proceso.h"
#include "Comprobacion.h"
#include "Error_Entrada_Salida.h"
#include "Ficha.h"
#include "Geografia.h"
#include "Texto.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using TNombres = std::array<std::string, 3>; // estado, distrito, municipio

// Una línea del texto con sus bytes en la entrada: de Inicio hasta Fin, su LF o el final.
struct TLinea {
    std::string Texto;
    std::size_t Inicio = 0;
    std::size_t Fin = 0;
};

// Entradas cuyas claves se buscan siempre, al principio y al final de la tabla.
constexpr std::size_t Entradas_En_Los_Extremos = 32;
// Entradas sondeadas como mucho en el resto de la tabla, repartidas por igual.
constexpr std::size_t Entradas_Repartidas = 4096;
// Tamaño de bloque cuyas fronteras se vigilan: toda línea que cruza una se busca.
constexpr std::size_t Bytes_Bloque = 4096;
// Límite de los textos con que también se carga: lo rozan tablas de unas pocas líneas largas.
constexpr std::size_t Limite_Pequeno = 8192;
// Códigos de búsqueda tomados de los primeros bytes de la entrada, tres bytes cada uno.
constexpr std::size_t Codigos_De_Bytes = 8;

// El texto acaba en el primer Ctrl-Z. Una línea acaba en LF; un CR no es parte de ningún campo
// (ni delante de un LF ni suelto), y un LF al final, aunque lo sigan CR, no abre otra línea.
std::vector<TLinea> Lineas_Modelo(std::string_view Contenido) {
    const std::string_view Texto = Contenido.substr(0, Contenido.find('\x1A'));
    std::vector<TLinea> Lineas;
    TLinea Linea;
    for (std::size_t Posicion = 0; Posicion < Texto.size(); ++Posicion) {
        const char C = Texto[Posicion];
        if (C == '\n') {
            Linea.Fin = Posicion;
            Lineas.push_back(std::move(Linea));
            Linea = TLinea{};
            Linea.Inicio = Posicion + 1;
        } else if (C != '\r') {
            Linea.Texto += C;
        }
    }
    // Tras el último LF hay otra línea solo si queda algo además de CR.
    if (!Linea.Texto.empty()) {
        Linea.Fin = Texto.size();
        Lineas.push_back(std::move(Linea));
    }
    return Lineas;
}

// Cada campo es lo que hay antes de la siguiente "/"; sin "/", ese campo y los demás quedan
// vacíos. Campos[0] es el código.
std::array<std::string, 4> Campos_Modelo(std::string Resto) {
    std::array<std::string, 4> Campos;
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

// La tabla llana: las claves de las líneas en su orden y, por clave, los nombres de su última
// línea.
struct TTabla_Modelo {
    std::vector<std::string> Claves;
    std::vector<TLinea> Lineas;
    std::map<std::string, TNombres> Ultimos;
};

TTabla_Modelo Tabla_Modelo(std::string_view Contenido) {
    TTabla_Modelo Tabla;
    Tabla.Lineas = Lineas_Modelo(Contenido);
    for (const auto& Linea : Tabla.Lineas) {
        auto Campos = Campos_Modelo(Linea.Texto);
        Tabla.Claves.push_back(Campos[0]);
        // De cada nombre solo se guarda, y se halla, lo que se muestra.
        Tabla.Ultimos[Campos[0]] = {std::string(Nombre_Visible(Campos[1])),
                                    std::string(Nombre_Visible(Campos[2])),
                                    std::string(Nombre_Visible(Campos[3]))};
    }
    return Tabla;
}

TNombres Buscar_Modelo(const TTabla_Modelo& Tabla, const TFicha& Ficha) {
    std::string Clave = Codigo_Texto(Ficha);
    Clave.erase(std::remove(Clave.begin(), Clave.end(), '-'), Clave.end());
    const auto Encontrada = Tabla.Ultimos.find(Clave);
    return Encontrada == Tabla.Ultimos.end() ? TNombres{} : Encontrada->second;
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
void Anadir_Codigos_De_Clave(std::string_view Clave, std::vector<TFicha>& Codigos) {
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
}

bool Cruza_Bloque(const TLinea& Linea) {
    return Linea.Inicio / Bytes_Bloque != Linea.Fin / Bytes_Bloque;
}

// Códigos que aciertan, sacados de las claves de la tabla (las de los extremos, las de las
// líneas que cruzan un bloque y otras repartidas), y códigos cualesquiera de los primeros bytes
// de la entrada.
std::vector<TFicha> Codigos_A_Buscar(const TTabla_Modelo& Tabla, std::string_view Contenido) {
    const std::size_t Total = Tabla.Claves.size();
    const std::size_t Salto = Total / Entradas_Repartidas + 1;
    std::vector<TFicha> Codigos;
    for (std::size_t Indice = 0; Indice < Total; ++Indice) {
        if (Indice < Entradas_En_Los_Extremos || Total - Indice <= Entradas_En_Los_Extremos ||
            Indice % Salto == 0 || Cruza_Bloque(Tabla.Lineas[Indice])) {
            Anadir_Codigos_De_Clave(Tabla.Claves[Indice], Codigos);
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
    return Codigos;
}

void Comparar_Nombres(const std::string& Que, const TNombres& Esperados,
                      const TUbicacion& Obtenida) {
    const std::string_view Obtenidos[3] = {Obtenida.Estado, Obtenida.Distrito, Obtenida.Municipio};
    for (std::size_t Nombre = 0; Nombre < 3; ++Nombre) {
        Exigir_Igual(Que + ", nombre " + std::to_string(Nombre), Esperados[Nombre],
                     Obtenidos[Nombre]);
    }
}

// Cada código, buscado solo y con todos a la vez, debe dar los nombres de Esperados.
void Comparar_Busquedas(const std::string& Carga, const std::vector<TFicha>& Codigos,
                        const std::vector<TNombres>& Esperados, const TLista_Geografia& Lista) {
    std::vector<TUbicacion> Juntas(Codigos.size());
    Lista.Buscar_Varias(Codigos, Juntas);
    for (std::size_t Indice = 0; Indice < Codigos.size(); ++Indice) {
        const std::string Codigo = Codigo_Texto(Codigos[Indice]);
        Comparar_Nombres(Carga + ", " + Codigo, Esperados[Indice], Lista.Buscar(Codigo));
        Comparar_Nombres(Carga + ", " + Codigo + " entre varios", Esperados[Indice],
                         Juntas[Indice]);
    }
}

// Las líneas cuentan todas; se guardan las claves que salen de algún código, cada una con los
// nombres de su última línea.
void Comparar_Guardadas(const std::string& Carga, const TTabla_Modelo& Tabla,
                        const TLista_Geografia& Lista) {
    Exigir_Igual(Carga + ", líneas", static_cast<std::int64_t>(Tabla.Lineas.size()),
                 static_cast<std::int64_t>(Lista.Entradas()));
    std::int64_t Con_Codigo = 0;
    for (const auto& [Clave, Nombres] : Tabla.Ultimos) {
        std::vector<TFicha> De_Clave;
        Anadir_Codigos_De_Clave(Clave, De_Clave);
        Con_Codigo += De_Clave.empty() ? 0 : 1;
    }
    Exigir_Igual(Carga + ", guardadas", Con_Codigo, static_cast<std::int64_t>(Lista.Guardadas()));
    std::int64_t Recorridas = 0;
    Lista.Para_Cada_Guardada([&](const TGeografia& Guardada) {
        ++Recorridas;
        const auto Ultima = Tabla.Ultimos.find(std::string(Guardada.Codigo));
        Exigir_Igual(Carga + ", guardada " + std::string(Guardada.Codigo) + " en la tabla", true,
                     Ultima != Tabla.Ultimos.end());
        Comparar_Nombres(Carga + ", guardada " + std::string(Guardada.Codigo), Ultima->second,
                         {Guardada.Estado, Guardada.Distrito, Guardada.Municipio});
    });
    Exigir_Igual(Carga + ", guardadas recorridas", Con_Codigo, Recorridas);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Datos, std::size_t Tamano) {
    // Una copia: con una entrada vacía Datos puede ser nulo.
    const std::string Contenido(reinterpret_cast<const char*>(Datos), Tamano);
    const std::string Ruta = Carpeta_Del_Proceso().Escribir("Ubica.txt", Contenido);

    const TTabla_Modelo Modelo = Tabla_Modelo(Contenido);
    const std::vector<TFicha> Codigos = Codigos_A_Buscar(Modelo, Contenido);
    std::vector<TNombres> Esperados;
    for (const TFicha& Ficha : Codigos) {
        Esperados.push_back(Buscar_Modelo(Modelo, Ficha));
    }
    const std::vector<TNombres> Sin_Nombres(Codigos.size());

    TLista_Geografia Desde_Archivo;
    Comparar_Busquedas("antes de cargar", Codigos, Sin_Nombres, Desde_Archivo);
    Desde_Archivo.Cargar(Ruta);
    Exigir_Igual("cargada", true, Desde_Archivo.Cargada());
    Comparar_Busquedas("Cargar", Codigos, Esperados, Desde_Archivo);
    Comparar_Guardadas("Cargar", Modelo, Desde_Archivo);

    TLista_Geografia Desde_Texto;
    Desde_Texto.Interpretar(Contenido);
    Exigir_Igual("interpretada", true, Desde_Texto.Cargada());
    Comparar_Busquedas("Interpretar", Codigos, Esperados, Desde_Texto);
    Comparar_Guardadas("Interpretar", Modelo, Desde_Texto);

    TLista_Geografia Bloques_Cortos(7);
    Bloques_Cortos.Cargar(Ruta);
    Comparar_Busquedas("Cargar de 7 en 7", Codigos, Esperados, Bloques_Cortos);
    Comparar_Guardadas("Cargar de 7 en 7", Modelo, Bloques_Cortos);

    // Con un límite pequeño se compacta a menudo; si aun así no cabe, la tabla queda vacía.
    TLista_Geografia Limitada(64, Limite_Pequeno);
    try {
        Limitada.Interpretar(Contenido);
        Comparar_Busquedas("límite pequeño", Codigos, Esperados, Limitada);
        Comparar_Guardadas("límite pequeño", Modelo, Limitada);
    } catch (const TError_Entrada_Salida&) {
        Exigir_Igual("vacía al pasar del límite", std::int64_t{0},
                     static_cast<std::int64_t>(Limitada.Guardadas()));
        Comparar_Busquedas("pasado el límite", Codigos, Sin_Nombres, Limitada);
    }

    Desde_Archivo.Liberar();
    Exigir_Igual("cargada tras liberar", false, Desde_Archivo.Cargada());
    Comparar_Busquedas("tras liberar", Codigos, Sin_Nombres, Desde_Archivo);
    return 0;
}
