#pragma once

#include <string>

// Una carpeta nueva bajo TMPDIR (o /tmp) que se borra con todo su contenido al destruirse.
class TCarpeta_Temporal {
public:
    TCarpeta_Temporal();
    ~TCarpeta_Temporal();
    TCarpeta_Temporal(const TCarpeta_Temporal&) = delete;
    TCarpeta_Temporal& operator=(const TCarpeta_Temporal&) = delete;

    // Ruta dentro de la carpeta.
    std::string Ruta(const std::string& Nombre) const { return Carpeta + "/" + Nombre; }

private:
    std::string Carpeta;
};
