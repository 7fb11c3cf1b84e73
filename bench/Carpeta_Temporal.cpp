/*
 * Creates a uniquely named folder on construction and removes its whole tree on destruction.
 */
#include "Carpeta_Temporal.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

TCarpeta_Temporal::TCarpeta_Temporal() {
    const char* Base = std::getenv("TMPDIR");
    std::string Plantilla =
        std::string(Base != nullptr && *Base != '\0' ? Base : "/tmp") + "/bench_datos_XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so afterwards Plantilla holds the real name.
    if (::mkdtemp(Plantilla.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + Plantilla);
    }
    Carpeta = Plantilla;
}

TCarpeta_Temporal::~TCarpeta_Temporal() {
    std::error_code Error;
    // The overload with error_code reports failures there instead of throwing from the destructor.
    std::filesystem::remove_all(Carpeta, Error);
}
