#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <sys/types.h>

// Mientras vive, cada pread del programa entrega de 1 a 7 bytes al azar (nunca más de los
// pedidos), como un sistema de archivos que da poco en cada lectura, y una de cada cinco, también
// al azar, falla con EINTR sin leer nada. La misma semilla da las mismas lecturas. Necesita
// -Wl,--wrap=pread.
class TLecturas_Cortas {
public:
    explicit TLecturas_Cortas(std::uint32_t Semilla);
    ~TLecturas_Cortas();
    TLecturas_Cortas(const TLecturas_Cortas&) = delete;
    TLecturas_Cortas& operator=(const TLecturas_Cortas&) = delete;

    ssize_t Leer(int Descriptor, void* Destino, std::size_t Bytes, off_t Desplazamiento);

    std::int64_t Llamadas() const noexcept { return Total_Llamadas; }
    std::int64_t Interrumpidas() const noexcept { return Total_Interrumpidas; }

private:
    std::mt19937 Azar;
    std::int64_t Total_Llamadas = 0;
    std::int64_t Total_Interrumpidas = 0;
};
