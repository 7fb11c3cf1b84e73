#pragma once

#include <string>
#include <string_view>

// Carpeta propia del proceso dentro de la carpeta temporal del sistema, borrada con todo su
// contenido al terminar el proceso. Cada entrada reescribe en ella sus archivos.
class TCarpeta_Temporal {
public:
    TCarpeta_Temporal();
    ~TCarpeta_Temporal();
    TCarpeta_Temporal(const TCarpeta_Temporal&) = delete;
    TCarpeta_Temporal& operator=(const TCarpeta_Temporal&) = delete;

    const std::string& Ruta() const noexcept { return Carpeta; }
    // Crea o reescribe el archivo Nombre con Contenido y devuelve su ruta.
    std::string Escribir(const std::string& Nombre, std::string_view Contenido) const;
    // Borra el archivo Nombre si existe.
    void Borrar(const std::string& Nombre) const;

private:
    std::string Carpeta;
};

// La carpeta del proceso, creada en el primer uso.
const TCarpeta_Temporal& Carpeta_Del_Proceso();
