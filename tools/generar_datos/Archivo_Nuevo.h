#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Un archivo nuevo que aparece entero o no aparece. Se escribe en un temporal de la misma
// carpeta (".NOMBRE.XXXXXXXXXXXXXXXX", creado sin abrir ninguno que ya existiera) y Terminar le da
// su nombre sin sobrescribir nunca un archivo que ya esté ahí: con un renombrado que no
// reemplaza (o un enlace) en POSIX, con MoveFileExW sin reemplazo en Windows. Si no se llega a
// Terminar, el temporal se borra al destruirse; un proceso parado de golpe deja, como mucho, el
// temporal, nunca un archivo a medias con su nombre.
class TArchivo_Nuevo {
public:
    // Crea el temporal. Lanza TError_Generacion si no se puede crear.
    explicit TArchivo_Nuevo(std::string Ruta);
    ~TArchivo_Nuevo();
    TArchivo_Nuevo(const TArchivo_Nuevo&) = delete;
    TArchivo_Nuevo& operator=(const TArchivo_Nuevo&) = delete;

    void Escribir(std::string_view Bytes);
    // Cierra el temporal y le da su nombre. Lanza TError_Generacion si el cierre falla o si el
    // nombre ya existe (y entonces no lo toca).
    void Terminar();

private:
    // Codigo: errno, o el código de error de Windows.
    [[noreturn]] void Fallo(const std::string& Accion, int Codigo) const;

    std::string Ruta;
    std::string Temporal;          // vacío cuando ya no hay temporal que borrar
    std::intptr_t Descriptor = -1; // descriptor, o manejador de Windows
};

// El mensaje de un archivo que ya existe.
std::string Texto_Ya_Existe(const std::string& Ruta);
// Un nombre de temporal para Ruta, en su carpeta, distinto en cada llamada.
std::string Ruta_Temporal(const std::string& Ruta);
