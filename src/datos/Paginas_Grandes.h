#pragma once

#include <cstddef>
#include <new>

// Reservas de memoria para tablas que se recorren al azar. Las de 2 MiB o más van alineadas a
// 2 MiB y redondeadas a un múltiplo, y se piden al sistema en páginas grandes donde las hay
// (madvise): así un acceso al azar no falla también en la traducción de direcciones. Un sistema
// sin páginas grandes las da normales; nada cambia salvo la velocidad.
namespace Paginas_Grandes {

inline constexpr std::size_t Tamano_Pagina = std::size_t{2} << 20;

// Lo que de verdad se reserva para Bytes bytes.
constexpr std::size_t Bytes_Reservados(std::size_t Bytes) noexcept {
    if (Bytes < Tamano_Pagina) {
        return Bytes;
    }
    return (Bytes + Tamano_Pagina - 1) / Tamano_Pagina * Tamano_Pagina;
}
void* Reservar(std::size_t Bytes, std::size_t Alineacion);
void Liberar(void* Memoria, std::size_t Bytes, std::size_t Alineacion) noexcept;

} // namespace Paginas_Grandes

template <typename T> struct TReservador_Paginas_Grandes {
    using value_type = T;
    TReservador_Paginas_Grandes() = default;
    template <typename U>
    TReservador_Paginas_Grandes(const TReservador_Paginas_Grandes<U>&) noexcept {}

    T* allocate(std::size_t Cantidad) {
        return static_cast<T*>(Paginas_Grandes::Reservar(Cantidad * sizeof(T), alignof(T)));
    }
    void deallocate(T* Memoria, std::size_t Cantidad) noexcept {
        Paginas_Grandes::Liberar(Memoria, Cantidad * sizeof(T), alignof(T));
    }
    template <typename U> bool operator==(const TReservador_Paginas_Grandes<U>&) const noexcept {
        return true;
    }
};
