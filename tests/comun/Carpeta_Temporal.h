#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Rutas en UTF-8 (en POSIX, los bytes tal cual) hacia y desde las del sistema: en Windows
// una carpeta "Cédulas de Peña" necesita las llamadas anchas.
std::filesystem::path Ruta_Sistema(const std::string& Ruta);
std::string Texto_Ruta(const std::filesystem::path& Ruta);

// Carpeta nueva y vacía dentro de la carpeta temporal del sistema (TMPDIR o /tmp; TEMP en
// Windows); se borra con todo su contenido al destruirse.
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
