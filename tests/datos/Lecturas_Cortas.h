#pragma once

#include <cstdint>
#include <random>

// Mientras vive, cada pread del proceso lee de 1 a 7 bytes al azar de los que se piden, como
// puede hacerlo el sistema; desde la lectura número Fallar_Desde (si no es 0), fallan con EIO.
// Necesita -Wl,--wrap=pread.
class TLecturas_Cortas {
public:
    explicit TLecturas_Cortas(std::uint32_t Semilla, std::uint64_t Fallar_Desde = 0);
    ~TLecturas_Cortas();
    TLecturas_Cortas(const TLecturas_Cortas&) = delete;
    TLecturas_Cortas& operator=(const TLecturas_Cortas&) = delete;

    std::uint64_t Lecturas() const noexcept { return Hechas; }

private:
    friend struct TDesvio_Pread;
    std::mt19937 Azar;
    std::uint64_t Fallar_Desde;
    std::uint64_t Hechas = 0;
};
