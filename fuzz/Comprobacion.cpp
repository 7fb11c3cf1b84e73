/*
 * Compares expected and obtained values and stops the process at the first difference. Both
 * Exigir_Igual overloads build the message only on a mismatch and pass it to Fallar, which does
 * not return.
 */
#include "Comprobacion.h"

#include <cstdio>
#include <cstdlib>

void Fallar(const std::string& Descripcion) {
    std::fprintf(stderr, "Discrepancia: %s\n", Descripcion.c_str());
    // abort skips static destructors, so a folder held in a static stays on disk.
    std::abort();
}

std::string Visible(std::string_view Texto) {
    std::string Resultado = "\"";
    for (const char C : Texto) {
        // Without the unsigned cast, bytes from 0x80 up could be negative and print as more than
        // two hex digits.
        const auto Byte = static_cast<unsigned char>(C);
        if (Byte < 0x20 || Byte >= 0x7F || C == '"' || C == '\\') {
            // Four characters, such as \x0A, plus the terminating null.
            char Escape[5];
            std::snprintf(Escape, sizeof Escape, "\\x%02X", Byte);
            Resultado += Escape;
        } else {
            Resultado += C;
        }
    }
    return Resultado + "\"";
}

void Exigir_Igual(const std::string& Que, std::string_view Esperado, std::string_view Obtenido) {
    if (Esperado != Obtenido) {
        Fallar(Que + ": se esperaba " + Visible(Esperado) + " y se obtuvo " + Visible(Obtenido));
    }
}

void Exigir_Igual(const std::string& Que, std::int64_t Esperado, std::int64_t Obtenido) {
    if (Esperado != Obtenido) {
        Fallar(Que + ": se esperaba " + std::to_string(Esperado) + " y se obtuvo " +
               std::to_string(Obtenido));
    }
}
