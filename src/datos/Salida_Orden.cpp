/*
 * Stream buffer that gathers output and passes it to Canal_Salida without splitting a UTF-8
 * character between writes, save at the final flush. overflow, xsputn and sync go through Vaciar,
 * which keeps a write failure in Fallo instead of throwing it; later output is then dropped.
 * Cerrar flushes the rest and throws that failure, so it must be called to learn of it: the
 * destructor only flushes.
 */
#include "Salida_Orden.h"

#include "Error_Entrada_Salida.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes que ocupa el carácter UTF-8 que empieza por Byte (1 si no empieza ninguno).
std::size_t Largo_Caracter(unsigned char Byte) {
    return Byte >= 0xF0 ? 4 : Byte >= 0xE0 ? 3 : Byte >= 0xC0 ? 2 : 1;
}

// Cuántos de los Bytes forman caracteres enteros: se quitan los de un último carácter que no
// ha acabado.
std::size_t Enteros(std::string_view Bytes) {
    // An unfinished character has at most 3 bytes, so there is no need to look further back. In
    // "a" E2 82, E2 is at 1 and needs 3 bytes: 1 + 3 > 3, so only 1 byte is written.
    const std::size_t Desde = Bytes.size() > 3 ? Bytes.size() - 3 : 0;
    for (std::size_t Lugar = Bytes.size(); Lugar-- > Desde;) {
        const auto Byte = static_cast<unsigned char>(Bytes[Lugar]);
        if ((Byte & 0xC0) != 0x80) {
            return Lugar + Largo_Caracter(Byte) > Bytes.size() ? Lugar : Bytes.size();
        }
    }
    return Bytes.size();
}

} // namespace

TSalida_Orden::TSalida_Orden(TCanal Canal_Proceso) : Canal(Canal_Proceso) {
    setp(Bufer.data(), Bufer.data() + Bufer.size());
}

TSalida_Orden::~TSalida_Orden() {
    if (!Cerrada) {
        Vaciar(true);
    }
}

bool TSalida_Orden::Vaciar(bool Todo) {
    const std::string_view Pendiente(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::size_t Escribir = Todo ? Pendiente.size() : Enteros(Pendiente);
    if (!Fallo && Escribir > 0) {
        try {
            Canal_Salida::Escribir(Canal, Pendiente.substr(0, Escribir));
        } catch (...) {
            Fallo = std::current_exception();
        }
    }
    // Tras un fallo lo pendiente se descarta: ya no hay dónde escribirlo.
    const std::size_t Quedan = Fallo ? 0 : Pendiente.size() - Escribir;
    std::memmove(Bufer.data(), Pendiente.data() + Escribir, Quedan);
    // setp returns the write pointer to the start; pbump then moves it past the bytes kept, so new
    // ones complete the character.
    setp(Bufer.data(), Bufer.data() + Bufer.size());
    pbump(static_cast<int>(Quedan));
    return !Fallo;
}

TSalida_Orden::int_type TSalida_Orden::overflow(int_type Letra) {
    if (!Vaciar(false)) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(Letra, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(Letra);
        pbump(1);
    }
    return traits_type::not_eof(Letra);
}

std::streamsize TSalida_Orden::xsputn(const char* Bytes, std::streamsize Cuantos) {
    std::streamsize Puestos = 0;
    while (Puestos < Cuantos) {
        if (pptr() == epptr() && !Vaciar(false)) {
            // A short count tells the stream that the write failed.
            return Puestos;
        }
        const auto Caben =
            std::min(Cuantos - Puestos, static_cast<std::streamsize>(epptr() - pptr()));
        std::memcpy(pptr(), Bytes + Puestos, static_cast<std::size_t>(Caben));
        pbump(static_cast<int>(Caben));
        Puestos += Caben;
    }
    return Puestos;
}

int TSalida_Orden::sync() {
    return Vaciar(false) ? 0 : -1;
}

void TSalida_Orden::Cerrar() {
    if (Cerrada) {
        return;
    }
    // Set before anything can throw, so neither a second call nor the destructor flushes again.
    Cerrada = true;
    Vaciar(true);
    try {
        // Rethrown inside the try so that a stored write failure gets the same message prefix as a
        // failure to close.
        if (Fallo) {
            std::rethrow_exception(Fallo);
        }
        Canal_Salida::Cerrar(Canal);
    } catch (const TError_Entrada_Salida& Error) {
        throw TError_Entrada_Salida(Error.Numero(),
                                    std::string("no se pudo escribir la salida: ") + Error.what());
    }
}

void Escribir_Salida_Estandar(std::string_view Texto) {
    TSalida_Orden Salida(TCanal::Estandar);
    // The count can be ignored: a failed write stays in Fallo and Cerrar throws it.
    Salida.sputn(Texto.data(), static_cast<std::streamsize>(Texto.size()));
    Salida.Cerrar();
}
