#pragma once

#include <QtGlobal>

// Mientras vive, un error fatal de Qt (el de crear la aplicación sin ninguna pantalla a la que
// conectarse) no aborta el programa: dice en español que hace falta una pantalla gráfica y cómo
// buscar sin ella, y termina con estado 1. Los demás mensajes de Qt siguen su camino.
class TPantalla_Necesaria {
public:
    TPantalla_Necesaria();
    ~TPantalla_Necesaria();
    TPantalla_Necesaria(const TPantalla_Necesaria&) = delete;
    TPantalla_Necesaria& operator=(const TPantalla_Necesaria&) = delete;

private:
    QtMessageHandler Anterior;
};
