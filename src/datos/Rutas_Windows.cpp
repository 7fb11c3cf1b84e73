/*
 * Converts between UTF-8 and UTF-16 in two calls each way: the first measures, the second fills a
 * buffer of exactly that size.
 */
#include "Rutas_Windows.h"

#include "Error_Entrada_Salida.h"

#include <limits>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace Rutas_Windows {

namespace {

// The Windows calls take lengths as int, so a larger size is rejected rather than cut by the cast.
int Longitud_Int(std::size_t Longitud) {
    if (Longitud > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Nombre_Invalido);
    }
    return static_cast<int>(Longitud);
}

} // namespace

std::wstring Ancho(std::string_view Texto) {
    // A length of zero makes the call fail, which would be mistaken for invalid text.
    if (Texto.empty()) {
        return {};
    }
    const int Bytes = Longitud_Int(Texto.size());
    const int Unidades =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Texto.data(), Bytes, nullptr, 0);
    // MB_ERR_INVALID_CHARS makes malformed UTF-8 return 0 instead of being replaced.
    if (Unidades <= 0) {
        throw TError_Entrada_Salida(TError_Entrada_Salida::Nombre_Invalido);
    }
    std::wstring Resultado(static_cast<std::size_t>(Unidades), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Texto.data(), Bytes, Resultado.data(),
                          Unidades);
    return Resultado;
}

std::string Utf8(std::wstring_view Texto) {
    if (Texto.empty()) {
        return {};
    }
    const int Unidades = Longitud_Int(Texto.size());
    const int Bytes =
        ::WideCharToMultiByte(CP_UTF8, 0, Texto.data(), Unidades, nullptr, 0, nullptr, nullptr);
    // Here a failed measurement gives an empty text, not an exception.
    if (Bytes <= 0) {
        return {};
    }
    std::string Resultado(static_cast<std::size_t>(Bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, Texto.data(), Unidades, Resultado.data(), Bytes, nullptr,
                          nullptr);
    return Resultado;
}

} // namespace Rutas_Windows
