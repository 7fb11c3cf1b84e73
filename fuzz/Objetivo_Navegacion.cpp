// Objetivo del archivo de fichas y de las reglas de navegación. La entrada da los bytes de
// Todo.dat y una serie de órdenes. La TNavegacion real, con sus archivos en una carpeta
// temporal y una ventana grabadora, y TModelo_Navegacion deben acabar cada orden con la misma
// rejilla, el mismo contador, la misma posición y las mismas fichas leídas, o con el mismo
// error.
//
// Formato de la entrada:
//   byte 0: número de fichas (0 a 255), o de series con el bit 7 del byte 1;
//   byte 1: bits 0-2, bytes sueltos tras la última ficha; bit 3, ordenar las fichas por
//           número; bit 4, sin Ubica.txt; bit 5, sin Todo.dat; bit 6, nombres de archivo en
//           mayúsculas; bit 7, fichas descritas por series;
//   byte 2: separador de miles: ".", ",", ninguno o un espacio duro;
//   sin series, 8 bytes por ficha y los sueltos;
//   con series, 2 bytes little-endian con las fichas del tramo de la búsqueda (módulo 2.049),
//           y por serie 11 bytes: su longitud menos uno (2 bytes little-endian), el primer
//           número (4), lo que crece el número de una ficha a la siguiente (1) y los 4 primeros
//           bytes de cada ficha; hasta 65.536 fichas en total; después, los sueltos;
//   y hasta el final, órdenes: un byte (módulo 8) y su argumento. Los pasos de página son 4
//   bytes little-endian; la búsqueda lleva un byte de longitud (módulo 16) y el texto; la
//   búsqueda de una ficha del archivo lleva su lugar (de 0 a 255, repartidos por todo el
//   archivo) y cuántos ceros poner delante (módulo 4). Se ejecutan a lo sumo Ordenes_Maximas
//   órdenes: cualquier página se alcanza con pocas, y las entradas cortas se prueban más
//   deprisa.
#include "Carpeta_Del_Proceso.h"
#include "Comprobacion.h"
#include "Error_Conversion.h"
#include "Error_Entrada_Salida.h"
#include "Modelo_Navegacion.h"
#include "Navegacion.h"
#include "Ventana_Grabadora.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Lee la entrada byte a byte; pasado el final da ceros.
class TLector {
public:
    TLector(const std::uint8_t* Datos, std::size_t Tamano) : Datos(Datos), Tamano(Tamano) {}

    bool Quedan() const { return Leidos < Tamano; }
    std::uint8_t Byte() { return Quedan() ? Datos[Leidos++] : 0; }
    std::uint16_t Corto() {
        const std::uint8_t Bajo = Byte();
        return static_cast<std::uint16_t>(Bajo | Byte() << 8);
    }
    std::string Texto(std::size_t Longitud) {
        Longitud = std::min(Longitud, Tamano - Leidos);
        std::string Resultado(reinterpret_cast<const char*>(Datos + Leidos), Longitud);
        Leidos += Longitud;
        return Resultado;
    }
    std::int32_t Entero() {
        std::uint32_t Valor = 0;
        for (int Byte_Leido = 0; Byte_Leido < 4; ++Byte_Leido) {
            Valor |= static_cast<std::uint32_t>(Byte()) << (8 * Byte_Leido);
        }
        return static_cast<std::int32_t>(Valor);
    }

private:
    const std::uint8_t* Datos;
    std::size_t Tamano;
    std::size_t Leidos = 0;
};

constexpr int Ordenes_Maximas = 64;
constexpr std::size_t Fichas_Maximas = 65536;

constexpr std::array<const char*, 4> Separadores{".", ",", "", "\u00A0"};

std::string Ordenar_Por_Numero(const std::string& Fichas) {
    std::vector<std::size_t> Orden(Fichas.size() / 8);
    std::iota(Orden.begin(), Orden.end(), 0);
    std::stable_sort(Orden.begin(), Orden.end(), [&](std::size_t A, std::size_t B) {
        return Numero_En(Fichas, static_cast<std::int64_t>(A)) <
               Numero_En(Fichas, static_cast<std::int64_t>(B));
    });
    std::string Ordenadas;
    for (const std::size_t Indice : Orden) {
        Ordenadas.append(Fichas, 8 * Indice, 8);
    }
    return Ordenadas + Fichas.substr(8 * Orden.size());
}

// Las fichas de Series series: cada una da fichas seguidas con los mismos cuatro primeros
// bytes y números que crecen lo mismo de una a otra (0: todos iguales).
std::string Fichas_De_Series(TLector& Lector, std::size_t Series) {
    std::string Fichas;
    for (std::size_t Serie = 0; Serie < Series; ++Serie) {
        const std::size_t Longitud = std::size_t{Lector.Corto()} + 1;
        auto Numero = static_cast<std::uint32_t>(Lector.Entero());
        const std::uint8_t Crecimiento = Lector.Byte();
        std::string Cabeza = Lector.Texto(4);
        Cabeza.resize(4, '\0');
        const std::size_t Caben = std::min(Longitud, Fichas_Maximas - Fichas.size() / 8);
        for (std::size_t Ficha = 0; Ficha < Caben; ++Ficha, Numero += Crecimiento) {
            Fichas += Cabeza;
            for (int Byte = 0; Byte < 4; ++Byte) {
                Fichas += static_cast<char>(Numero >> (8 * Byte) & 0xFF);
            }
        }
    }
    return Fichas;
}

struct TArchivos {
    TEscenario Escenario;
    bool Mayusculas = false;
    std::int32_t Fichas_Tramo = TTramo_Fichas::Capacidad_Maxima;
};

TArchivos Leer_Archivos(TLector& Lector) {
    const std::size_t Cantidad = Lector.Byte();
    const std::uint8_t Opciones = Lector.Byte();
    TArchivos Archivos;
    Archivos.Escenario.Separador = Separadores[Lector.Byte() % Separadores.size()];
    if ((Opciones & 128) != 0) {
        Archivos.Fichas_Tramo = Lector.Corto() % (TTramo_Fichas::Capacidad_Maxima + 1);
        Archivos.Escenario.Fichas = Fichas_De_Series(Lector, Cantidad) + Lector.Texto(Opciones & 7);
    } else {
        Archivos.Escenario.Fichas = Lector.Texto(8 * Cantidad + (Opciones & 7));
    }
    if ((Opciones & 8) != 0) {
        Archivos.Escenario.Fichas = Ordenar_Por_Numero(Archivos.Escenario.Fichas);
    }
    Archivos.Escenario.Hay_Ubicacion = (Opciones & 16) == 0;
    Archivos.Escenario.Hay_Fichas = (Opciones & 32) == 0;
    Archivos.Mayusculas = (Opciones & 64) != 0;
    Archivos.Escenario.Carpeta = Carpeta_Del_Proceso().Ruta();
    return Archivos;
}

void Escribir_Archivos(const TArchivos& Archivos) {
    const TCarpeta_Temporal& Carpeta = Carpeta_Del_Proceso();
    for (const char* Nombre : {"Todo.dat", "TODO.DAT", "Ubica.txt", "UBICA.TXT"}) {
        Carpeta.Borrar(Nombre);
    }
    if (Archivos.Escenario.Hay_Fichas) {
        Carpeta.Escribir(Archivos.Mayusculas ? "TODO.DAT" : "Todo.dat", Archivos.Escenario.Fichas);
    }
    if (Archivos.Escenario.Hay_Ubicacion) {
        Carpeta.Escribir(Archivos.Mayusculas ? "UBICA.TXT" : "Ubica.txt", Tabla_Ubicacion());
    }
}

// El número de una ficha del archivo como texto de búsqueda, con ceros delante. Los 256 lugares
// se reparten por todo el archivo.
std::string Texto_De_Ficha(const std::string& Fichas, std::uint8_t Lugar, std::uint8_t Ceros) {
    std::string Texto(Ceros % 4, '0');
    const std::size_t Cantidad = Fichas.size() / 8;
    if (Cantidad > 0) {
        const std::size_t Indice = Cantidad <= 256 ? Lugar % Cantidad : Lugar * Cantidad / 256;
        Texto += std::to_string(Numero_En(Fichas, static_cast<std::int64_t>(Indice)));
    }
    return Texto;
}

template <typename TOrden> TDesenlace Ejecutar(TOrden Orden) {
    try {
        Orden();
        return {};
    } catch (const TError_Entrada_Salida& Error) {
        return {TDesenlace::TTipo::Entrada_Salida, Error.Numero(), Error.what()};
    } catch (const TError_Conversion& Error) {
        return {TDesenlace::TTipo::Conversion, 0, Error.what()};
    }
}

std::int64_t Color_Numerico(const std::optional<TColor>& Color) {
    return Color ? Color->R << 16 | Color->G << 8 | Color->B : -1;
}

void Comparar_Rejillas(const std::string& Orden, const TRejilla& Esperada,
                       const TRejilla& Obtenida) {
    for (int Fila = 0; Fila < Filas_Con_Cabecera; ++Fila) {
        for (int Columna = 0; Columna < Columnas; ++Columna) {
            const TCelda& A = Esperada[Fila][Columna];
            const TCelda& B = Obtenida[Fila][Columna];
            if (A == B) {
                continue;
            }
            const std::string Celda =
                Orden + ", celda (" + std::to_string(Columna) + ", " + std::to_string(Fila) + ")";
            Exigir_Igual(Celda + ": texto", A.Texto, B.Texto);
            Exigir_Igual(Celda + ": alineación", static_cast<int>(A.Alineacion),
                         static_cast<int>(B.Alineacion));
            Exigir_Igual(Celda + ": color", Color_Numerico(A.Color), Color_Numerico(B.Color));
            Exigir_Igual(Celda + ": negrita", A.Negrita, B.Negrita);
        }
    }
}

void Comparar_Vistas(const std::string& Orden, const TVista& Esperada, const TVista& Obtenida) {
    Comparar_Rejillas(Orden, Esperada.Rejilla, Obtenida.Rejilla);
    for (int Columna = 0; Columna < Columnas; ++Columna) {
        Exigir_Igual(Orden + ": ancho de la columna " + std::to_string(Columna),
                     Esperada.Anchos[Columna], Obtenida.Anchos[Columna]);
    }
    Exigir_Igual(Orden + ": contador", Esperada.Contador, Obtenida.Contador);
    Exigir_Igual(Orden + ": mensajes", static_cast<std::int64_t>(Esperada.Mensajes.size()),
                 static_cast<std::int64_t>(Obtenida.Mensajes.size()));
    for (std::size_t Indice = 0; Indice < Esperada.Mensajes.size(); ++Indice) {
        Exigir_Igual(Orden + ": mensaje " + std::to_string(Indice), Esperada.Mensajes[Indice],
                     Obtenida.Mensajes[Indice]);
    }
    Exigir_Igual(Orden + ": peticiones de terminar", Esperada.Terminaciones,
                 Obtenida.Terminaciones);
    Exigir_Igual(Orden + ": enfoques de la búsqueda", Esperada.Enfoques, Obtenida.Enfoques);
}

void Comparar(const std::string& Orden, const TModelo_Navegacion& Modelo,
              const TDesenlace& Esperado, const TNavegacion& Navegacion,
              const TVentana_Grabadora& Ventana, const TDesenlace& Obtenido) {
    Exigir_Igual(Orden + ": tipo de error", static_cast<int>(Esperado.Tipo),
                 static_cast<int>(Obtenido.Tipo));
    Exigir_Igual(Orden + ": número de error", Esperado.Numero, Obtenido.Numero);
    Exigir_Igual(Orden + ": texto del error", Esperado.Texto, Obtenido.Texto);
    Exigir_Igual(Orden + ": total", Modelo.Total_Fichas(), Navegacion.Total());
    Exigir_Igual(Orden + ": posición", Modelo.Posicion_Actual(), Navegacion.Posicion_Actual());
    Exigir_Igual(Orden + ": fichas leídas", Modelo.Fichas_Leidas(),
                 Navegacion.Fichas().Fichas_Leidas());
    Exigir_Igual(Orden + ": archivo abierto", Modelo.Archivo_Abierto(),
                 Navegacion.Fichas().Abierto());
    Exigir_Igual(Orden + ": tabla cargada", Modelo.Tabla_Cargada(),
                 Navegacion.Geografia().Cargada());
    Comparar_Vistas(Orden, Modelo.Vista(), Ventana.Vista);
}

// Ejecuta una orden leída de la entrada en la navegación y en el modelo; devuelve su
// descripción.
std::string Ejecutar_Orden(TLector& Lector, const std::string& Fichas, TNavegacion& Navegacion,
                           TVentana_Grabadora& Ventana, TModelo_Navegacion& Modelo,
                           TDesenlace& Esperado, TDesenlace& Obtenido) {
    const std::uint8_t Orden = Lector.Byte() % 8;
    switch (Orden) {
    case 0:
        Esperado = Modelo.Ir_Primera();
        Obtenido = Ejecutar([&] { Navegacion.Ir_Primera(); });
        return "primera";
    case 1:
    case 4: {
        Ventana.Paso = Lector.Entero();
        const bool Atras = Orden == 1;
        Esperado =
            Atras ? Modelo.Retroceder_Pagina(Ventana.Paso) : Modelo.Avanzar_Pagina(Ventana.Paso);
        Obtenido =
            Ejecutar([&] { Atras ? Navegacion.Retroceder_Pagina() : Navegacion.Avanzar_Pagina(); });
        return std::string(Atras ? "página atrás" : "página adelante") + " con paso " +
               std::to_string(Ventana.Paso);
    }
    case 2:
        Esperado = Modelo.Retroceder_Ficha();
        Obtenido = Ejecutar([&] { Navegacion.Retroceder_Ficha(); });
        return "ficha atrás";
    case 3:
        Esperado = Modelo.Avanzar_Ficha();
        Obtenido = Ejecutar([&] { Navegacion.Avanzar_Ficha(); });
        return "ficha adelante";
    case 5:
        Esperado = Modelo.Ir_Ultima();
        Obtenido = Ejecutar([&] { Navegacion.Ir_Ultima(); });
        return "última";
    default: {
        if (Orden == 6) {
            Ventana.Busqueda = Lector.Texto(Lector.Byte() % 16);
        } else {
            const std::uint8_t Lugar = Lector.Byte();
            Ventana.Busqueda = Texto_De_Ficha(Fichas, Lugar, Lector.Byte());
        }
        Esperado = Modelo.Buscar(Ventana.Busqueda);
        Obtenido = Ejecutar([&] { Navegacion.Buscar(); });
        return "búsqueda de " + Visible(Ventana.Busqueda);
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Datos, std::size_t Tamano) {
    TLector Lector(Datos, Tamano);
    const TArchivos Archivos = Leer_Archivos(Lector);
    Escribir_Archivos(Archivos);

    TVentana_Grabadora Ventana;
    TNavegacion Navegacion(Ventana, Archivos.Escenario.Separador, Archivos.Fichas_Tramo);
    TModelo_Navegacion Modelo(Archivos.Escenario);

    TDesenlace Esperado = Modelo.Arrancar();
    TDesenlace Obtenido = Ejecutar([&] { Navegacion.Arrancar(Archivos.Escenario.Carpeta); });
    Comparar("arranque", Modelo, Esperado, Navegacion, Ventana, Obtenido);

    for (int Numero_Orden = 1; Lector.Quedan() && Numero_Orden <= Ordenes_Maximas; ++Numero_Orden) {
        const std::string Orden = Ejecutar_Orden(Lector, Archivos.Escenario.Fichas, Navegacion,
                                                 Ventana, Modelo, Esperado, Obtenido);
        Comparar("orden " + std::to_string(Numero_Orden) + " (" + Orden + ")", Modelo, Esperado,
                 Navegacion, Ventana, Obtenido);
    }

    Navegacion.Cerrar();
    Exigir_Igual("archivo abierto tras cerrar", false, Navegacion.Fichas().Abierto());
    Exigir_Igual("tabla cargada tras cerrar", false, Navegacion.Geografia().Cargada());
    return 0;
}
