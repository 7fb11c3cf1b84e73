#pragma once

// Mientras vive, cuenta las reservas de memoria con new del programa (este ejecutable de pruebas
// sustituye el operator new global).
class TReservas_Contadas {
public:
    TReservas_Contadas();
    ~TReservas_Contadas();
    TReservas_Contadas(const TReservas_Contadas&) = delete;
    TReservas_Contadas& operator=(const TReservas_Contadas&) = delete;

    long Reservas() const noexcept;
};
