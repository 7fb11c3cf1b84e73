#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

// Una lectura posicionada de Todo.dat: la ficha en que empieza y cuántas fichas pide.
struct TLectura {
    std::int64_t Ficha;
    std::int64_t Fichas;
    friend bool operator==(const TLectura&, const TLectura&) = default;
};

void PrintTo(const TLectura& Lectura, std::ostream* Salida);

// Mientras vive, anota cada lectura posicionada del programa: pread en POSIX (con
// -Wl,--wrap=pread), ReadFile con OVERLAPPED en Windows (con -Wl,--wrap=__imp_ReadFile).
class TLecturas_Registradas {
public:
    TLecturas_Registradas();
    ~TLecturas_Registradas();
    TLecturas_Registradas(const TLecturas_Registradas&) = delete;
    TLecturas_Registradas& operator=(const TLecturas_Registradas&) = delete;

    const std::vector<TLectura>& Lecturas() const noexcept { return Anotadas; }
    // La ficha en que empieza cada una.
    std::vector<std::int64_t> Inicios() const;

private:
    std::vector<TLectura> Anotadas;
};

// La llama el desvío del enlazador con cada lectura posicionada.
void Anotar_Lectura(std::int64_t Desplazamiento, std::size_t Bytes);
