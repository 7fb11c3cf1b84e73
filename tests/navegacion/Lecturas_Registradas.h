#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <sys/types.h>
#include <vector>

// Una pread de Todo.dat: la ficha en que empieza y cuántas fichas pide.
struct TLectura {
    std::int64_t Ficha;
    std::int64_t Fichas;
    friend bool operator==(const TLectura&, const TLectura&) = default;
};

void PrintTo(const TLectura& Lectura, std::ostream* Salida);

// Mientras vive, anota cada pread del programa. Necesita -Wl,--wrap=pread.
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
