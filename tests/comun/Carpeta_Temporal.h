#pragma once

#include <string>
#include <string_view>

// Carpeta nueva y vacía dentro de la carpeta temporal del sistema (TMPDIR o /tmp); se borra con
// todo su contenido al destruirse.
class TCarpeta_Temporal {
public:
    TCarpeta_Temporal();
    ~TCarpeta_Temporal();
    TCarpeta_Temporal(const TCarpeta_Temporal&) = delete;
    TCarpeta_Temporal& operator=(const TCarpeta_Temporal&) = delete;

    // Sin "/" al final.
    const std::string& Ruta() const noexcept { return Carpeta; }
    // Ruta de Nombre dentro de la carpeta.
    std::string Ruta(const std::string& Nombre) const { return Carpeta + "/" + Nombre; }
    // Crea o reescribe el archivo Nombre con Contenido y devuelve su ruta.
    std::string Escribir(const std::string& Nombre, std::string_view Contenido) const;
    // Borra el archivo Nombre si existe.
    void Borrar(const std::string& Nombre) const;

private:
    std::string Carpeta;
};
