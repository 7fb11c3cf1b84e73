#pragma once

#include <memory>
#include <utility>
#include <vector>

// Reservador que deja sin inicializar los elementos que crea resize: un búfer que se va a
// llenar con una lectura no necesita ponerse antes a cero.
template <typename T> struct TReservador_Sin_Ceros : std::allocator<T> {
    template <typename U> struct rebind { using other = TReservador_Sin_Ceros<U>; };
    TReservador_Sin_Ceros() = default;
    template <typename U> TReservador_Sin_Ceros(const TReservador_Sin_Ceros<U>&) noexcept {}

    template <typename U> void construct(U* Lugar) noexcept { ::new (static_cast<void*>(Lugar)) U; }
    template <typename U, typename... Argumentos>
    void construct(U* Lugar, Argumentos&&... Valores) {
        ::new (static_cast<void*>(Lugar)) U(std::forward<Argumentos>(Valores)...);
    }
};

// Bytes de un archivo leído entero.
using TBufer = std::vector<char, TReservador_Sin_Ceros<char>>;
