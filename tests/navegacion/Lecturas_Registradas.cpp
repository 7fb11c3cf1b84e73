/*
 * Notes positioned reads in the list of the living TLecturas_Registradas object, which Activas
 * points to from its constructor to its destructor; with none alive, they are dropped.
 */
#include "Lecturas_Registradas.h"

#include "Ficha.h"

namespace {

std::vector<TLectura>* Activas = nullptr;

} // namespace

void Anotar_Lectura(std::int64_t Desplazamiento, std::size_t Bytes) {
    if (Activas != nullptr) {
        // Whole division: a request shorter than one record is noted as 0 records.
        Activas->push_back(
            {Desplazamiento / Bytes_Ficha, static_cast<std::int64_t>(Bytes / Bytes_Ficha)});
    }
}

void PrintTo(const TLectura& Lectura, std::ostream* Salida) {
    *Salida << Lectura.Fichas << " desde " << Lectura.Ficha;
}

TLecturas_Registradas::TLecturas_Registradas() {
    Activas = &Anotadas;
}

TLecturas_Registradas::~TLecturas_Registradas() {
    Activas = nullptr;
}

std::vector<std::int64_t> TLecturas_Registradas::Inicios() const {
    std::vector<std::int64_t> Fichas;
    for (const TLectura& Lectura : Anotadas) {
        Fichas.push_back(Lectura.Ficha);
    }
    return Fichas;
}
