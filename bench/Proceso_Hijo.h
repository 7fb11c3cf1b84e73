#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Lo que deja un proceso hijo: su pico de memoria residente y el número que devolvió.
struct TMedida_Hijo {
    long Pico_KiB;
    std::uint64_t Resultado;
};

// Ejecuta Accion en un proceso hijo (que muere si tarda más de Segundos) y mide su pico. Si la
// acción lanza o el hijo no acaba bien, lanza std::runtime_error con Que.
TMedida_Hijo Medir_En_Hijo(const std::function<std::uint64_t()>& Accion, unsigned Segundos,
                           const std::string& Que);
