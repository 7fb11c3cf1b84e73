#include "Semillas_Geografia.h"

#include "Azar.h"
#include "Tabla_Generada.h"

#include <initializer_list>

namespace {

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = 1024 * KiB;

// Escribe líneas de Ubica.txt variadas, con claves de un conjunto pequeño para que se repitan.
class TEscritor {
public:
    explicit TEscritor(std::uint64_t Semilla) : Azar(Semilla) {}

    std::string Texto;

    void Linea() {
        Texto += Clave();
        const std::uint64_t Campos = Azar.Uno_De(8) ? Azar.Menor_Que(4) : 3;
        for (std::uint64_t Campo = 0; Campo < Campos; ++Campo) {
            Texto += '/';
            Texto += Nombre();
        }
        Texto += Azar.Uno_De(6) ? "/resto tras la cuarta barra" : "/";
        Fin_De_Linea();
    }
    // Líneas hasta que el texto llegue a Bytes.
    void Lineas_Hasta(std::size_t Bytes) {
        while (Texto.size() < Bytes) {
            Linea();
        }
    }
    // Una línea cuyo municipio cierra su "/" Desplazamiento bytes después de Frontera, o, con
    // Desplazamiento 0, cuyo CRLF queda partido: el CR acaba un bloque y el LF abre el otro.
    // El texto debe quedar al menos 400 bytes antes de Frontera.
    void Linea_Sobre(std::size_t Frontera, std::size_t Desplazamiento) {
        Campos({Clave(), Nombre(), Nombre()});
        const std::size_t Barra = Desplazamiento == 0 ? Frontera - 2 : Frontera + Desplazamiento;
        Texto.append(Barra - Texto.size(), 'm');
        Texto += Desplazamiento == 0 ? "/\r\n" : "/\n";
    }
    void Linea_Larga(std::size_t Bytes) {
        Campos({Clave(), std::string(Bytes, 'E'), Nombre(), Nombre()});
        Texto += '\n';
    }

private:
    // Los campos, cada uno con su "/". Una lista entre llaves se evalúa en orden: los mismos
    // bytes con cualquier compilador.
    void Campos(std::initializer_list<std::string> Textos) {
        for (const auto& Campo : Textos) {
            Texto += Campo;
            Texto += '/';
        }
    }
    std::string Clave() {
        const TCodigo Codigo{static_cast<std::uint8_t>(Azar.Menor_Que(4)),
                             static_cast<std::uint8_t>(Azar.Uno_De(5) ? 100 + Azar.Menor_Que(156)
                                                                      : Azar.Menor_Que(8)),
                             static_cast<std::uint8_t>(Azar.Menor_Que(8))};
        return Clave_Codigo(Codigo);
    }
    std::string Nombre() {
        std::string Nombre = Azar.Uno_De(10) ? " " : "";
        const std::uint64_t Letras = Azar.Menor_Que(24);
        for (std::uint64_t Letra = 0; Letra < Letras; ++Letra) {
            const std::uint64_t Tipo = Azar.Menor_Que(20);
            // Bytes de Windows-1252 fuera de ASCII y algún CR suelto, que no cuenta.
            Nombre += Tipo == 0   ? static_cast<char>(0x80 + Azar.Menor_Que(128))
                      : Tipo == 1 ? '\r'
                                  : static_cast<char>('a' + Azar.Menor_Que(26));
        }
        return Nombre;
    }
    void Fin_De_Linea() {
        const std::uint64_t Tipo = Azar.Menor_Que(10);
        Texto += Tipo < 4 ? "\r\n" : Tipo == 4 ? "\n\n" : "\n";
    }

    TAzar Azar;
};

TSemilla Cruce_De_4_KiB() {
    TEscritor Escritor(1);
    Escritor.Lineas_Hasta(4 * KiB - 400);
    Escritor.Linea_Sobre(4 * KiB, 0);
    Escritor.Lineas_Hasta(8 * KiB - 400);
    Escritor.Linea_Sobre(8 * KiB, 7);
    Escritor.Lineas_Hasta(10 * KiB);
    return {"cruce_de_4_kib", Escritor.Texto};
}

TSemilla Cruce_De_1_MiB() {
    TEscritor Escritor(2);
    Escritor.Lineas_Hasta(MiB - 400);
    Escritor.Linea_Sobre(MiB, 0);
    Escritor.Lineas_Hasta(2 * MiB - 50 * KiB);
    Escritor.Linea_Larga(200 * KiB);
    Escritor.Lineas_Hasta(3 * MiB - 4 * KiB);
    Escritor.Texto += "000000/sin fin de linea/x/y/";
    return {"cruce_de_1_mib", Escritor.Texto};
}

TSemilla Ctrl_Z_Tras_1_MiB() {
    TEscritor Escritor(3);
    Escritor.Lineas_Hasta(MiB + 10 * KiB);
    Escritor.Texto += "010101/antes/del/fin\x1A/";
    Escritor.Lineas_Hasta(MiB + 40 * KiB);
    return {"ctrl_z_tras_1_mib", Escritor.Texto};
}

} // namespace

std::vector<TSemilla> Semillas_Geografia() {
    return {Cruce_De_4_KiB(), Cruce_De_1_MiB(), Ctrl_Z_Tras_1_MiB()};
}
