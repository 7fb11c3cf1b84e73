#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Lo único que cambia de un sistema a otro: archivos de datos, la carpeta del ejecutable, los
// argumentos de las herramientas y el separador de miles del usuario. Hay una implementación POSIX
// y otra Win32; CMake compila una. Las rutas son bytes UTF-8 (en POSIX, los bytes del sistema de
// archivos tal cual). Cada fallo del sistema lanza TError_Entrada_Salida con el número de la tabla
// de errores.
namespace Plataforma {

// Un archivo de datos abierto solo para lectura. Mientras está abierto, otros pueden leerlo,
// escribirlo, renombrarlo o borrarlo; lo ya abierto se sigue leyendo.
class TArchivo_Datos {
public:
    TArchivo_Datos() = default;
    ~TArchivo_Datos();
    TArchivo_Datos(const TArchivo_Datos&) = delete;
    TArchivo_Datos& operator=(const TArchivo_Datos&) = delete;
    TArchivo_Datos(TArchivo_Datos&& Otro) noexcept;
    TArchivo_Datos& operator=(TArchivo_Datos&& Otro) noexcept;

    // Abre Ruta sin poder quedar bloqueada (una FIFO no detiene la apertura). Lo que no es un
    // archivo regular cuenta como que no existe: "File not found".
    void Abrir(const std::string& Ruta);
    bool Abierto() const noexcept;
    // Tamaño actual en bytes.
    std::int64_t Tamano() const;
    // Lee Bytes bytes desde el byte Desde, repitiendo las lecturas cortas y las interrumpidas
    // hasta tenerlos todos o llegar al final del archivo. Devuelve los leídos: menos de Bytes
    // solo si el archivo acaba antes.
    std::size_t Leer_En(std::int64_t Desde, void* Destino, std::size_t Bytes);
    // Cierra; un fallo del sistema al cerrar lanza. Cerrado ya, no hace nada.
    void Cerrar();

private:
    std::intptr_t Manejador = -1;
};

// Carpeta del ejecutable en marcha, sin separador final.
std::string Carpeta_Ejecutable();

// Carpeta lista para ponerle detrás un nombre: terminada en "/" si no acaba ya en un separador
// del sistema ("/"; en Windows, también "\").
std::string Carpeta_Con_Separador(const std::string& Carpeta);

// La Ruta como la escribe el sistema, para mostrarla a quien usa el programa: en POSIX tal cual;
// en Windows, con "\" en lugar de "/".
std::string Ruta_Visible(const std::string& Ruta);

// Carpeta donde van los datos propios de las aplicaciones del usuario, sin separador final; no
// se crea ni se mira si existe. En POSIX, $XDG_DATA_HOME si es una ruta absoluta (una relativa
// no cuenta) y si no ~/.local/share; en Windows, la carpeta local de datos de aplicaciones
// (%LOCALAPPDATA%), con "/" de separador. Sin nada que la diga, ninguna.
std::optional<std::string> Carpeta_Datos_Usuario();

// El nombre con que se llamó al programa, sin carpeta (en Windows, el del ejecutable sin
// extensión); vacío si no hay ninguno.
std::string Nombre_Programa(int Cantidad, char** Valores);

// Busca en Carpeta (terminada en un separador) un archivo regular llamado Nombre; si no lo hay con
// esas mayúsculas, uno cuyo nombre coincida sin distinguirlas (TODO.DAT); entre varios, el menor.
// Devuelve su ruta con el nombre tal como está en la carpeta. Una carpeta con ese nombre no cuenta.
std::optional<std::string> Buscar_Archivo(const std::string& Carpeta, const std::string& Nombre);

// Los argumentos del programa tras su nombre, en UTF-8 (en POSIX, los bytes de Valores tal cual).
// En Windows salen de la línea de órdenes ancha: los de main vienen en la página de códigos del
// sistema y pierden lo que no cabe en ella ("Cédulas de Peña" en otra página, o "Ελλάδα").
std::vector<std::string> Argumentos_Programa(int Cantidad, char** Valores);

// Separador de miles del usuario, en UTF-8: "," si no se puede leer, "" si es vacío.
std::string Separador_Miles();

} // namespace Plataforma
