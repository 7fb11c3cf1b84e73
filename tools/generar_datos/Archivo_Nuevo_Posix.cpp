/*
 * Creates the file directly under its final name, writes to it and closes it. Descriptor holds the
 * state: while it is 0 or more, the destructor closes and unlinks the file; once Terminar has set
 * it to -1, the file stays. System call failures leave as TError_Generacion.
 */
#include "Archivo_Nuevo.h"
#include "Error_Generacion.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

std::string Texto_Ya_Existe(const std::string& Ruta) {
    return "ya existe " + Ruta + "; no se sobrescribe nada";
}

TArchivo_Nuevo::TArchivo_Nuevo(std::string Ruta_Archivo) : Ruta(std::move(Ruta_Archivo)) {
    // O_EXCL makes open fail with EEXIST when the name is taken, so existing content is not
    // touched.
    Descriptor = ::open(Ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (Descriptor < 0) {
        if (errno == EEXIST) {
            throw TError_Generacion(Texto_Ya_Existe(Ruta));
        }
        Fallo("crear", errno);
    }
}

TArchivo_Nuevo::~TArchivo_Nuevo() {
    if (Descriptor >= 0) {
        ::close(static_cast<int>(Descriptor));
        ::unlink(Ruta.c_str());
    }
}

void TArchivo_Nuevo::Escribir(std::string_view Bytes) {
    while (!Bytes.empty()) {
        const auto Escritos = ::write(static_cast<int>(Descriptor), Bytes.data(), Bytes.size());
        if (Escritos < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fallo("escribir", errno);
        }
        // write may accept fewer bytes than asked; the loop goes on with the rest.
        Bytes.remove_prefix(static_cast<std::size_t>(Escritos));
    }
}

void TArchivo_Nuevo::Terminar() {
    const auto Cerrando = static_cast<int>(Descriptor);
    Descriptor = -1;
    if (::close(Cerrando) != 0) {
        // errno is kept first because unlink can change it.
        const int Error = errno;
        ::unlink(Ruta.c_str());
        Fallo("cerrar", Error);
    }
}

void TArchivo_Nuevo::Fallo(const std::string& Accion, int Codigo) const {
    throw TError_Generacion("no se puede " + Accion + " " + Ruta + ": " + std::strerror(Codigo));
}
