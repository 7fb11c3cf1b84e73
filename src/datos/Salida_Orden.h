#pragma once

#include <array>
#include <exception>
#include <streambuf>
#include <string_view>

// Las dos salidas del proceso.
enum class TCanal { Estandar, Errores };

// Una salida del proceso como búfer de un std::ostream, para escribir texto UTF-8. Hacia un
// archivo o una tubería van los bytes tal cual; hacia una consola de Windows, su texto ancho, que
// se ve igual con cualquier página de códigos. Un fallo al escribir no se pierde: el flujo queda
// en mal estado y Cerrar lo lanza. Lo que ha de salir en cuanto se escribe (los mensajes, como
// std::cerr) pide un flujo con std::unitbuf.
class TSalida_Orden final : public std::streambuf {
public:
    explicit TSalida_Orden(TCanal Canal);
    // Escribe lo pendiente si no se cerró; un fallo ahí ya no se puede contar.
    ~TSalida_Orden() override;
    TSalida_Orden(const TSalida_Orden&) = delete;
    TSalida_Orden& operator=(const TSalida_Orden&) = delete;

    // Escribe lo pendiente y cierra la salida. Lanza TError_Entrada_Salida con el número del
    // primer fallo de escritura, o del cierre, y el texto "no se pudo escribir la salida: …".
    void Cerrar();

protected:
    int_type overflow(int_type Letra) override;
    std::streamsize xsputn(const char* Bytes, std::streamsize Cuantos) override;
    int sync() override;

private:
    // Escribe lo pendiente; sin Todo, guarda un carácter UTF-8 que aún no está entero (una
    // consola no puede escribir medio carácter). Falso si la salida ya falló.
    bool Vaciar(bool Todo);

    TCanal Canal;
    std::array<char, 8192> Bufer;
    std::exception_ptr Fallo;
    bool Cerrada = false;
};

// Escribe Texto en la salida estándar y la cierra; lanza como TSalida_Orden::Cerrar.
void Escribir_Salida_Estandar(std::string_view Texto);

// Lo que cada sistema hace con una salida del proceso: escribir todos los Bytes y cerrarla.
// Lanzan TError_Entrada_Salida con el error del sistema.
namespace Canal_Salida {
void Escribir(TCanal Canal, std::string_view Bytes);
void Cerrar(TCanal Canal);
} // namespace Canal_Salida
