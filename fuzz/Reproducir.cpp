// Reproduce un corpus sin libFuzzer: pasa cada archivo de las carpetas (o archivos) dados al
// objetivo, en orden de nombre. Falla si no hay ninguna entrada que reproducir.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Datos, std::size_t Tamano);

namespace {

namespace fs = std::filesystem;

// A path that is not a directory comes back as the only element, whatever kind of file it is. A
// directory is listed one level deep: its subfolders are skipped, not entered.
std::vector<fs::path> Entradas_De(const fs::path& Ruta) {
    if (!fs::is_directory(Ruta)) {
        return {Ruta};
    }
    std::vector<fs::path> Entradas;
    for (const auto& Elemento : fs::directory_iterator(Ruta)) {
        if (Elemento.is_regular_file()) {
            Entradas.push_back(Elemento.path());
        }
    }
    // directory_iterator gives no fixed order, so without this sort two runs over the same corpus
    // could differ.
    std::sort(Entradas.begin(), Entradas.end());
    return Entradas;
}

std::vector<std::uint8_t> Leer(const fs::path& Ruta) {
    std::ifstream Archivo(Ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(Archivo), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int Argumentos, char** Valores) {
    std::size_t Reproducidas = 0;
    for (int Indice = 1; Indice < Argumentos; ++Indice) {
        // A missing path ends the run at once, after the entries of earlier arguments have already
        // gone through the target.
        if (!fs::exists(Valores[Indice])) {
            std::fprintf(stderr, "No existe %s\n", Valores[Indice]);
            return 1;
        }
        for (const auto& Entrada : Entradas_De(Valores[Indice])) {
            std::printf("%s\n", Entrada.filename().string().c_str());
            // stdout may be buffered; flushing before the call means that, if the target stops the
            // process, the last name shown is the entry that did it.
            std::fflush(stdout);
            const auto Datos = Leer(Entrada);
            LLVMFuzzerTestOneInput(Datos.data(), Datos.size());
            ++Reproducidas;
        }
    }
    if (Reproducidas == 0) {
        std::fprintf(stderr, "No hay entradas que reproducir\n");
        return 1;
    }
    std::printf("%zu entradas reproducidas\n", Reproducidas);
    return 0;
}
