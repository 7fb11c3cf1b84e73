#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Un archivo que se crea ahora y que no existía (O_CREAT | O_EXCL; CREATE_NEW en Windows):
// nunca se escribe sobre uno que ya estaba. Si no se llega a Terminar, se borra al destruirse.
class TArchivo_Nuevo {
public:
    // Lanza TError_Generacion si la ruta ya existe o no se puede crear.
    explicit TArchivo_Nuevo(std::string Ruta);
    ~TArchivo_Nuevo();
    TArchivo_Nuevo(const TArchivo_Nuevo&) = delete;
    TArchivo_Nuevo& operator=(const TArchivo_Nuevo&) = delete;

    void Escribir(std::string_view Bytes);
    // Cierra el archivo y lo deja en su sitio.
    void Terminar();

private:
    // Codigo: errno, o el código de error de Windows.
    [[noreturn]] void Fallo(const std::string& Accion, int Codigo) const;

    std::string Ruta;
    std::intptr_t Descriptor = -1; // descriptor, o manejador de Windows
};

// El mensaje de un archivo que ya existe.
std::string Texto_Ya_Existe(const std::string& Ruta);
