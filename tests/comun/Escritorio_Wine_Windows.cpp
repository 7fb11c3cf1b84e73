// Tiene abierto el escritorio de Wine mientras corren las pruebas de Windows. El escritorio es un
// proceso aparte (explorer.exe /desktop) que Wine arranca cuando un programa lo necesita (una
// ventana, aunque sea solo de mensajes, como las de Qt) y que se cierra en cuanto nadie lo usa:
// sin este programa lo arrancaría una prueba cualquiera, con la salida de esa prueba, que ctest
// vería abierta mientras el escritorio viva, y dos pruebas que empiezan a la vez lo arrancarían
// las dos. Escribe "listo" cuando el escritorio ya existe y espera hasta que lo paren.
#define WIN32_LEAN_AND_MEAN
#include <cstdio>
#include <windows.h>

int main() {
    if (::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                          nullptr) == nullptr) {
        std::fprintf(stderr, "no se pudo crear la ventana: error de Windows %lu\n",
                     ::GetLastError());
        return 1;
    }
    std::puts("listo");
    std::fflush(stdout);
    MSG Mensaje;
    while (::GetMessageW(&Mensaje, nullptr, 0, 0) > 0) {
        ::DispatchMessageW(&Mensaje);
    }
    return 0;
}
