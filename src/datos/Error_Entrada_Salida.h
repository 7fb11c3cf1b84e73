#pragma once

#include <stdexcept>
#include <string>

// Error de entrada/salida sobre un archivo de datos: lleva el número de error y su texto.
class TError_Entrada_Salida : public std::runtime_error {
public:
    static constexpr int Archivo_No_Encontrado = 2;
    static constexpr int Nombre_Invalido = 3;
    static constexpr int Demasiados_Archivos = 4;
    static constexpr int Acceso_Denegado = 5;
    static constexpr int Lectura_Mas_Alla_Del_Final = 100;
    static constexpr int Archivo_No_Abierto = 103;
    static constexpr int Posicion_Negativa = 131;

    // El texto sale del número: "File not found", "I/O error 103", ...
    explicit TError_Entrada_Salida(int Numero);
    TError_Entrada_Salida(int Numero, const std::string& Texto);

    int Numero() const noexcept { return Numero_Error; }

    // Un número del sistema con el texto genérico "I/O error N", aunque coincida con uno de la
    // tabla.
    static TError_Entrada_Salida Generico(int Numero);

private:
    int Numero_Error;
};
