// Un programa que pierde memoria a propósito: lo que los detectores de fugas deben seguir
// viendo en nuestro código con las supresiones de Qt y de las bibliotecas del sistema puestas.
#include <cstdio>

namespace {

char* volatile Guardado = nullptr;

[[gnu::noinline]] void Perder_Memoria() {
    Guardado = new char[64];
    Guardado[0] = 'x';
    Guardado = nullptr;
}

} // namespace

int main() {
    Perder_Memoria();
    std::puts("memoria perdida");
    return 0;
}
