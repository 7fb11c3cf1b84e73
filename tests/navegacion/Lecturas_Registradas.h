#pragma once

#include <cstdint>
#include <vector>

// Mientras vive, anota la ficha en que empieza cada pread del programa: Todo.dat se lee con
// una llamada por sondeo de la búsqueda y una por página. Necesita -Wl,--wrap=pread.
class TLecturas_Registradas {
public:
    TLecturas_Registradas();
    ~TLecturas_Registradas();
    TLecturas_Registradas(const TLecturas_Registradas&) = delete;
    TLecturas_Registradas& operator=(const TLecturas_Registradas&) = delete;

    const std::vector<std::int64_t>& Inicios() const noexcept { return Fichas; }

private:
    std::vector<std::int64_t> Fichas;
};
