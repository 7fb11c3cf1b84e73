/*
 * Offers a folder as the only kind to create.
 */
#include "No_Regulares.h"

std::vector<TNo_Regular> No_Regulares() {
    return {
        {"carpeta",
         [](const std::filesystem::path& Lugar) { std::filesystem::create_directory(Lugar); }},
    };
}
