/*
 * Fills a SQLite table with the records once and then answers searches with a single prepared
 * statement. The constructor creates the table, inserts, indexes and prepares Consulta, in that
 * order; Buscar then only rebinds its parameter and steps through the rows. Consulta is declared
 * after Base, so it is finalized before the connection closes.
 */
#include "Base_SQLite.h"

#include <sqlite3.h>
#include <stdexcept>

namespace {

sqlite3* Abrir(const std::string& Ruta) {
    sqlite3* Base = nullptr;
    // The result is not checked here because sqlite3_open normally hands back a handle even on
    // failure: the constructor reads the error from it and unique_ptr closes it. Null means there
    // was no memory.
    sqlite3_open(Ruta.c_str(), &Base);
    return Base;
}

} // namespace

TBase_SQLite::TBase_SQLite(const std::string& Ruta, const std::vector<TFicha>& Fichas)
    : Base(Abrir(Ruta), sqlite3_close), Consulta(nullptr, sqlite3_finalize) {
    if (Base == nullptr || sqlite3_errcode(Base.get()) != SQLITE_OK) {
        Fallo("abrir " + Ruta);
    }
    Ejecutar("CREATE TABLE fichas (numero INTEGER NOT NULL, codigo TEXT NOT NULL)");
    Insertar(Fichas);
    // Indexing after the inserts builds the index once instead of updating it for each row.
    Ejecutar("CREATE INDEX fichas_numero ON fichas (numero)");
    Consulta = Preparar("SELECT numero, codigo FROM fichas WHERE numero >= ? ORDER BY numero "
                        "LIMIT 21");
}

void TBase_SQLite::Insertar(const std::vector<TFicha>& Fichas) {
    // One transaction for all the rows; without it each insert would commit on its own, which is
    // far slower.
    Ejecutar("BEGIN");
    const auto Insercion = Preparar("INSERT INTO fichas VALUES (?, ?)");
    for (const auto& Ficha : Fichas) {
        const auto Codigo = Codigo_Texto(Ficha);
        sqlite3_bind_int(Insercion.get(), 1, Ficha.Numero);
        // SQLITE_TRANSIENT makes SQLite copy the text, since Codigo is destroyed at the end of the
        // iteration.
        sqlite3_bind_text(Insercion.get(), 2, Codigo.data(), static_cast<int>(Codigo.size()),
                          SQLITE_TRANSIENT);
        if (sqlite3_step(Insercion.get()) != SQLITE_DONE) {
            Fallo("insertar");
        }
        sqlite3_reset(Insercion.get());
    }
    Ejecutar("COMMIT");
}

std::int64_t TBase_SQLite::Buscar(std::int32_t Numero) {
    auto* Sentencia = Consulta.get();
    sqlite3_bind_int(Sentencia, 1, Numero);
    std::int64_t Suma = 0;
    int Paso;
    while ((Paso = sqlite3_step(Sentencia)) == SQLITE_ROW) {
        Suma += sqlite3_column_int(Sentencia, 0);
        Suma += sqlite3_column_bytes(Sentencia, 1) + *sqlite3_column_text(Sentencia, 1);
    }
    // Resetting before the check leaves the statement ready to be bound again, even when the step
    // failed.
    sqlite3_reset(Sentencia);
    if (Paso != SQLITE_DONE) {
        Fallo("consultar");
    }
    return Suma;
}

TBase_SQLite::TSentencia TBase_SQLite::Preparar(const char* Orden) {
    sqlite3_stmt* Sentencia = nullptr;
    if (sqlite3_prepare_v2(Base.get(), Orden, -1, &Sentencia, nullptr) != SQLITE_OK) {
        Fallo(std::string("preparar ") + Orden);
    }
    return {Sentencia, sqlite3_finalize};
}

void TBase_SQLite::Ejecutar(const char* Orden) {
    if (sqlite3_exec(Base.get(), Orden, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fallo(Orden);
    }
}

void TBase_SQLite::Fallo(const std::string& Accion) const {
    throw std::runtime_error("SQLite, " + Accion + ": " +
                             (Base ? sqlite3_errmsg(Base.get()) : "sin memoria"));
}
