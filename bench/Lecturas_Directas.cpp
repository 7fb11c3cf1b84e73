/*
 * Reads pages of records straight from the file, as one block or one record at a time, and looks
 * up the codes of a block in a hash table built once from the naively loaded lines.
 */
#include "Lecturas_Directas.h"

#include "Ficha.h"

#include <array>

namespace {

constexpr int Fichas_Pagina = 20;

// La clave de Ubica.txt de un código ("010203"), escrita en Destino; devuelve su longitud.
std::size_t Escribir_Clave(const TFicha& Ficha, char* Destino) {
    std::size_t Longitud = 0;
    for (const unsigned Parte : Ficha.Codigo) {
        // Each part takes two digits, or three from 100 up: parts 1, 20 and 255 give "0120255".
        if (Parte >= 100) {
            Destino[Longitud++] = static_cast<char>('0' + Parte / 100);
        }
        Destino[Longitud++] = static_cast<char>('0' + Parte / 10 % 10);
        Destino[Longitud++] = static_cast<char>('0' + Parte % 10);
    }
    return Longitud;
}

} // namespace

TLecturas_Directas::TLecturas_Directas(const std::string& Carpeta)
    : Fichas(Carpeta + "/Todo.dat"), Lineas(Cargar_Ingenuo(Carpeta + "/Ubica.txt")) {
    for (const auto& Linea : Lineas) {
        // The map points into Lineas, which must not change size afterwards. When a code is
        // repeated, the last line wins.
        Por_Clave[Linea.Codigo] = &Linea;
    }
}

int TLecturas_Directas::Pagina_Suelo(std::int32_t Posicion) {
    std::array<unsigned char, Fichas_Pagina * Bytes_Ficha> Pagina;
    // Posicion is widened before multiplying: record 300,000,000 at 8 bytes each starts at
    // 2,400,000,000, which does not fit in an int32.
    Fichas.Leer(Pagina.data(), Pagina.size(), std::int64_t{Posicion} * Bytes_Ficha);
    int Encontradas = 0;
    for (int Fila = 0; Fila < Fichas_Pagina; ++Fila) {
        const auto Ficha = Decodificar_Ficha(Pagina.data() + Fila * Bytes_Ficha);
        // Nine characters hold three parts of three digits; no terminator is needed because the
        // view carries the length.
        char Clave[9];
        const std::string_view Texto(Clave, Escribir_Clave(Ficha, Clave));
        Encontradas += Por_Clave.find(Texto) != Por_Clave.end();
    }
    return Encontradas;
}

std::int64_t TLecturas_Directas::Veinte_Lecturas(std::int32_t Posicion) {
    std::int64_t Suma = 0;
    for (int Fila = 0; Fila < Fichas_Pagina; ++Fila) {
        std::array<unsigned char, Bytes_Ficha> Bytes;
        Fichas.Leer(Bytes.data(), Bytes.size(), (std::int64_t{Posicion} + Fila) * Bytes_Ficha);
        Suma += Decodificar_Ficha(Bytes.data()).Numero;
    }
    return Suma;
}
