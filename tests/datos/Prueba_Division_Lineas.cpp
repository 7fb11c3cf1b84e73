#include "Division_Lineas.h"
#include "Marcas_Lineas.h"
#include "Referencia_Ubica.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Recoge los campos de las líneas que quiere, cada una en el lugar de su número de línea, y los
// números de las líneas sin "/".
class TRecogida final : public TReceptor_Lineas {
public:
    explicit TRecogida(std::function<bool(std::string_view)> Quiere_Codigo = nullptr,
                       std::size_t Maximo_Nombre_Guardado = std::numeric_limits<std::size_t>::max())
        : Quiere_Codigo(std::move(Quiere_Codigo)), Maximo_Nombre_Guardado(Maximo_Nombre_Guardado) {}

    // Parte Texto leyéndolo de Bytes_Bloque en Bytes_Bloque; las líneas no queridas quedan vacías.
    std::vector<TCampos> Partir(const std::string& Texto, std::size_t Bytes_Bloque) {
        TDivision_Lineas Division(*this, Bytes_Bloque);
        Entradas.clear();
        Sin_Barra.clear();
        Ultimos_Partidos = 0;
        Acabado = false;
        Primeros_Bloques = 0;
        Division.Recorrer(
            [&](std::int64_t Desde, char* Destino, std::size_t Bytes) {
                EXPECT_LE(Bytes, Bytes_Bloque);
                EXPECT_EQ(Destino, Bufer.data());
                EXPECT_LE(Bytes + Holgura_Bufer, Bufer.size());
                Lecturas.push_back(Desde);
                const std::string_view Parte = std::string_view(Texto).substr(
                    std::min(static_cast<std::size_t>(Desde), Texto.size()), Bytes);
                std::copy(Parte.begin(), Parte.end(), Destino);
                return Parte.size();
            },
            static_cast<std::int64_t>(Texto.size()));
        EXPECT_TRUE(Acabado);
        EXPECT_EQ(Primeros_Bloques, 1);
        Entradas.resize(Division.Lineas());
        return Entradas;
    }

    std::vector<std::int64_t> Lecturas;
    std::vector<std::uint64_t> Sin_Barra;

private:
    char* Espacio(std::size_t Bytes) override {
        // Cada vez otro sitio: lo que se guardó del anterior no puede depender de él.
        Bufer.assign(Bytes + Holgura_Bufer, '\x55');
        return Bufer.data();
    }
    void Recibir(std::span<const TLinea_Partida> Lineas, bool En_Espacio) override {
        for (const TLinea_Partida& Linea : Lineas) {
            EXPECT_GT(Linea.Numero, Entradas.size());
            if (Quiere_Codigo && !Quiere_Codigo(Linea.Campos[0])) {
                continue;
            }
            TCampos Guardados;
            for (std::size_t Campo = 0; Campo < 4; ++Campo) {
                Guardados[Campo] = Linea.Campos[Campo];
                if (En_Espacio && !Linea.Campos[Campo].empty()) {
                    EXPECT_GE(Linea.Campos[Campo].data(), Bufer.data());
                    EXPECT_LE(Linea.Campos[Campo].data() + Linea.Campos[Campo].size(),
                              Bufer.data() + Bufer.size());
                }
            }
            if (En_Espacio) {
                Campos_Seguidos(Linea.Campos);
            }
            Entradas.resize(Linea.Numero);
            Entradas.back() = Guardados;
        }
    }
    // En el bloque, cada campo va tras el anterior y su "/" o, si no se cerró, vacío donde
    // acaba el anterior: la tabla guarda una línea por su principio y el final de cada campo.
    static void Campos_Seguidos(const TCampos_Linea& Campos) {
        for (std::size_t Campo = 1; Campo < Campos.size(); ++Campo) {
            const char* const Fin_Anterior = Campos[Campo - 1].data() + Campos[Campo - 1].size();
            const bool Tras_Barra =
                Campos[Campo].data() == Fin_Anterior + 1 && *Fin_Anterior == '/';
            EXPECT_TRUE(Tras_Barra ||
                        (Campos[Campo].empty() && Campos[Campo].data() == Fin_Anterior))
                << "campo " << Campo;
        }
    }
    void Sin_Codigo(std::uint64_t Linea) override { Sin_Barra.push_back(Linea); }
    void Primer_Bloque(std::size_t, std::size_t) override { ++Primeros_Bloques; }
    void Bloque_Terminado(std::int64_t Partidos, bool Ultimo) override {
        EXPECT_FALSE(Acabado);
        EXPECT_GE(Partidos, Ultimos_Partidos);
        Ultimos_Partidos = Partidos;
        Acabado = Ultimo;
    }
    std::size_t Maximo_Codigo() const noexcept override {
        return std::numeric_limits<std::size_t>::max();
    }
    std::size_t Maximo_Nombre() const noexcept override { return Maximo_Nombre_Guardado; }
    bool Avisa_Sin_Codigo() const noexcept override { return true; }

    std::function<bool(std::string_view)> Quiere_Codigo;
    std::size_t Maximo_Nombre_Guardado;
    std::vector<char> Bufer;
    std::vector<TCampos> Entradas;
    std::int64_t Ultimos_Partidos = 0;
    bool Acabado = false;
    int Primeros_Bloques = 0;
};

// Bloques de un byte, de unos pocos, de menos y de más que una línea, y el normal.
constexpr std::size_t Bloques[] = {1, 7, 64, 100, 4096, TDivision_Lineas::Bytes_Bloque_Normal};

// Las entradas de la referencia con cada nombre cortado a Maximo bytes.
std::vector<TCampos> Cortadas(std::vector<TCampos> Entradas, std::size_t Maximo) {
    for (TCampos& Campos : Entradas) {
        for (std::size_t Campo = 1; Campo < 4; ++Campo) {
            Campos[Campo].resize(std::min(Campos[Campo].size(), Maximo));
        }
    }
    return Entradas;
}

// Con los nombres enteros y cortados a unos pocos bytes.
void Comprobar_Con_Cada_Bloque(const std::string& Texto) {
    const std::vector<TCampos> Esperadas = Entradas_Referencia(Texto);
    const std::vector<std::uint64_t> Sin_Barra = Lineas_Sin_Barra_Referencia(Texto);
    for (const std::size_t Maximo : {std::numeric_limits<std::size_t>::max(), std::size_t{3}}) {
        for (const std::size_t Bloque : Bloques) {
            SCOPED_TRACE("bloques de " + std::to_string(Bloque) + ", nombres de hasta " +
                         std::to_string(Maximo));
            TRecogida Recogida(nullptr, Maximo);
            ASSERT_EQ(Recogida.Partir(Texto, Bloque), Cortadas(Esperadas, Maximo));
            ASSERT_EQ(Recogida.Sin_Barra, Sin_Barra);
        }
    }
}

TEST(Prueba_Division_Lineas, Formato_Del_Archivo) {
    struct TCaso {
        const char* Nombre;
        std::string Contenido;
        std::vector<TCampos> Entradas;
    };
    const TCampos Vacia{"", "", "", ""};
    // A field counts only once a "/" closes it, so "010203/A/B/C" has an empty fourth field and a
    // line with no "/" has four. CR is dropped wherever it stands, LF ends a line, and Ctrl-Z ends
    // the whole text. A final stretch made of CR alone is not a line.
    const TCaso Casos[] = {
        {"vacío", "", {}},
        {"LF",
         "010203/A/B/C/\n040506/D/E/F/\n",
         {{"010203", "A", "B", "C"}, {"040506", "D", "E", "F"}}},
        {"CRLF",
         "010203/A/B/C/\r\n040506/D/E/F/\r\n",
         {{"010203", "A", "B", "C"}, {"040506", "D", "E", "F"}}},
        {"CR suelto", "01\r0203/A\rB/C/D\r/\n", {{"010203", "AB", "C", "D"}}},
        {"solo CR", "\r", {}},
        {"CR tras el último LF", "010203/A/B/C/\n\r\r", {{"010203", "A", "B", "C"}}},
        {"Ctrl-Z termina el texto",
         "010203/A/B/C/\n\x1A"
         "040506/D/E/F/\n",
         {{"010203", "A", "B", "C"}}},
        {"Ctrl-Z a media línea", "010203/A/B\x1A/C/", {{"010203", "A", "", ""}}},
        {"sin fin de línea final",
         "010203/A/B/C/\n040506/D/E/F/",
         {{"010203", "A", "B", "C"}, {"040506", "D", "E", "F"}}},
        {"solo un fin de línea", "\n", {Vacia}},
        {"líneas vacías",
         "\n\r\n010203/A/B/C/\n\n",
         {Vacia, Vacia, {"010203", "A", "B", "C"}, Vacia}},
        {"sin barra", "010203 Estado\n", {Vacia}},
        {"solo estado", "010203/Estado/\n", {{"010203", "Estado", "", ""}}},
        {"municipio sin cerrar", "010203/A/B/C\n", {{"010203", "A", "B", ""}}},
        {"municipio cerrado", "010203/A/B/C/\n", {{"010203", "A", "B", "C"}}},
        {"texto tras la cuarta barra", "010203/A/B/C/resto/más/\n", {{"010203", "A", "B", "C"}}},
        {"espacios", " 010203 / A  /B /  /\n", {{" 010203 ", " A  ", "B ", "  "}}},
        {"campos vacíos", "////\n", {Vacia}},
        {"NUL y bytes altos",
         "01\0"
         "03/\xD1"
         "and\xFA/\0/\x80/\n"s,
         {{"01\0"
           "03"s,
           "\xD1"
           "and\xFA",
           "\0"s, "\x80"}}},
        {"línea larga",
         "010203/" + std::string(100000, 'x') + "/B/C/\n",
         {{"010203", std::string(100000, 'x'), "B", "C"}}},
        {"línea larga sin fin",
         "010203/A/" + std::string(5000, '\r') + "B\r/" + std::string(3000, 'y'),
         {{"010203", "A", "B", ""}}},
        {"final largo de solo CR",
         "010203/A/\n" + std::string(5000, '\r'),
         {{"010203", "A", "", ""}}},
    };
    for (const TCaso& Caso : Casos) {
        SCOPED_TRACE(Caso.Nombre);
        // The reference is first held against the handwritten fields, so the comparison that
        // follows rests on a result already confirmed for this text.
        ASSERT_EQ(Entradas_Referencia(Caso.Contenido), Caso.Entradas);
        Comprobar_Con_Cada_Bloque(Caso.Contenido);
    }
}

TEST(Prueba_Division_Lineas, Textos_Al_Azar) {
    std::mt19937 Azar(7);
    // Sobre todo "/", CR y LF, para que caigan en cualquier lugar de los grupos de ocho bytes.
    const std::string Letras = "////\r\r\n\n\nab0 ";
    for (int Vez = 0; Vez < 300; ++Vez) {
        std::string Texto(std::uniform_int_distribution<std::size_t>(0, 200)(Azar), ' ');
        for (char& Letra : Texto) {
            Letra = Letras[std::uniform_int_distribution<std::size_t>(0, Letras.size() - 1)(Azar)];
        }
        // One text in ten gets a Ctrl-Z over one of its bytes, wherever it falls; an empty text
        // has no byte to replace.
        if (Vez % 10 == 0 && !Texto.empty()) {
            Texto[std::uniform_int_distribution<std::size_t>(0, Texto.size() - 1)(Azar)] = '\x1A';
        }
        // PrintToString escapes control bytes, so CR, LF and Ctrl-Z can be read in a failure
        // message.
        SCOPED_TRACE(::testing::PrintToString(Texto));
        Comprobar_Con_Cada_Bloque(Texto);
    }
}

// Tablas de muchos KiB con líneas de cualquier largo, de unos pocos bytes a más de 128, con
// finales LF y CRLF, y a veces un CR dentro de un campo, "/" de más o de menos. En cada una, tras
// líneas cortas, una de unos cien bytes empieza en los últimos bytes de los primeros 4 KiB.
TEST(Prueba_Division_Lineas, Tablas_Largas_Al_Azar) {
    std::mt19937 Azar(13);
    // Gives 0 to Hasta - 1, so Hasta must be at least 1.
    const auto Numero = [&](int Hasta) {
        return std::uniform_int_distribution<int>(0, Hasta - 1)(Azar);
    };
    const std::string Letras = "abcXYZ019 -\xE9\xF1";
    const auto Campo = [&](int Largo) {
        std::string Texto;
        for (int Letra = 0; Letra < Largo; ++Letra) {
            // The 13 is the number of characters in Letras and must change with it. About one byte
            // in 200 is a CR, which must vanish from the field.
            Texto += Numero(200) == 0 ? '\r' : Letras[static_cast<std::size_t>(Numero(13))];
        }
        return Texto;
    };
    const int Largos_Maximos[] = {6, 16, 28, 45};
    for (int Vez = 0; Vez < 30; ++Vez) {
        // Offset at which the long line will start, from 3980 to 4095.
        const auto Larga_En = static_cast<std::size_t>(3980 + Numero(116));
        std::string Texto;
        // Each short line has 13 bytes, so the loop stops with 28 to 40 bytes left before
        // Larga_En. That margin keeps the unsigned subtraction below from wrapping, and the filler
        // line then ends exactly at Larga_En.
        while (Texto.size() + 40 < Larga_En) {
            Texto += "12/ab/cd/ef/\n";
        }
        Texto += std::string(Larga_En - Texto.size() - 1, 'x') + "\n";
        // This line takes 98 bytes. Starting at 4090 it ends at 4187, so it straddles the edge of
        // a 4096-byte block.
        Texto += "34/" + Campo(20) + "/" + Campo(30) + "/" + Campo(40) + "/\r\n";
        while (Texto.size() < 20000) {
            // One line in eight has 0 to 6 closed fields instead of four.
            const int Campos = Numero(8) == 0 ? Numero(7) : 4;
            const int Largo_Maximo = Largos_Maximos[Numero(4)];
            for (int Numero_Campo = 0; Numero_Campo < Campos; ++Numero_Campo) {
                Texto += Campo(Numero(Largo_Maximo)) + "/";
            }
            Texto += Campo(Numero(3));
            Texto += Numero(2) ? "\r\n" : "\n";
        }
        // One table in five ends in a line without an end mark.
        if (Vez % 5 == 0) {
            Texto += Campo(Numero(40)) + "/" + Campo(Numero(10));
        }
        if (Vez % 7 == 0) {
            Texto[static_cast<std::size_t>(Numero(static_cast<int>(Texto.size())))] = '\x1A';
        }
        SCOPED_TRACE(Vez);
        Comprobar_Con_Cada_Bloque(Texto);
    }
}

// Las líneas que el receptor no quiere no se entregan, sean cortas o más largas que un bloque;
// las que sí, llegan enteras.
TEST(Prueba_Division_Lineas, Solo_Se_Entregan_Las_Queridas) {
    // The second line is refused by its code and the third by the length of its code. The fourth,
    // with CRs inside, is wanted and must arrive whole right after two skipped lines.
    const std::string Texto = "01/A/B/C/\n"
                              "02/" +
                              std::string(300, 'e') + "/D/M/\n" + std::string(300, '0') +
                              "/no/\n"
                              "0\r3/" +
                              std::string(200, 'f') + "\r/D\r/M/\n" + "04/x/\n";
    const auto Quiere = [](std::string_view Codigo) {
        return Codigo != "02" && Codigo.size() < 10;
    };
    std::vector<TCampos> Esperadas = Entradas_Referencia(Texto);
    // Refused lines keep their place with empty fields, just as Partir leaves them.
    for (TCampos& Campos : Esperadas) {
        if (!Quiere(Campos[0])) {
            Campos = {};
        }
    }
    // Confirms that the text really holds what is being tested: a refused long line, and a wanted
    // one whose CR has gone.
    ASSERT_EQ(Esperadas[2], TCampos{});
    ASSERT_EQ(Esperadas[3][1], std::string(200, 'f'));
    for (const std::size_t Bloque : Bloques) {
        SCOPED_TRACE("bloques de " + std::to_string(Bloque));
        TRecogida Recogida(Quiere);
        EXPECT_EQ(Recogida.Partir(Texto, Bloque), Esperadas);
    }
}

// Tras el bloque que tiene el primer Ctrl-Z no se lee nada.
TEST(Prueba_Division_Lineas, Nada_Se_Lee_Tras_El_Ctrl_Z) {
    std::string Texto;
    for (int Linea = 0; Linea < 500; ++Linea) {
        Texto += std::to_string(100000 + Linea) + "/E/D/M/\n";
    }
    // Each line has 14 bytes, so the Ctrl-Z stands at offset 7000.
    const std::size_t Fin_De_Texto = Texto.size();
    Texto += '\x1A';
    Texto.append(100000, 'z');
    Texto += "\n999999/no/\n";
    for (const std::size_t Bloque : {std::size_t{64}, std::size_t{4096}}) {
        TRecogida Recogida;
        EXPECT_EQ(Recogida.Partir(Texto, Bloque).size(), 500u);
        // max_element needs at least one element to dereference.
        ASSERT_FALSE(Recogida.Lecturas.empty());
        // With 4096-byte reads, the one starting at 4096 already contains offset 7000; another at
        // 8192 would fail here.
        EXPECT_LE(*std::max_element(Recogida.Lecturas.begin(), Recogida.Lecturas.end()),
                  static_cast<std::int64_t>(Fin_De_Texto));
    }
}

// Las marcas de los bloques, con cualquier combinación de "/", CR y LF en cada posición: las
// vectoriales (si las hay) y las portables, frente a mirar byte a byte.
TEST(Prueba_Division_Lineas, Marcas_De_Bloque) {
    std::mt19937 Azar(3);
    // The bytes 0xAF, 0x8D and 0x8A are "/", CR and LF with the high bit set. They must not be
    // marked, which catches a comparison that loses that bit.
    const std::string Letras = "/\r\n\x2F\x8D\x8A\xAFxy";
    for (int Vez = 0; Vez < 2000; ++Vez) {
        char Bloque[64];
        TMarcas Esperadas{0, 0, 0};
        for (int Byte = 0; Byte < 64; ++Byte) {
            Bloque[Byte] =
                Letras[std::uniform_int_distribution<std::size_t>(0, Letras.size() - 1)(Azar)];
            // Bit n stands for byte n, lowest first: a "/" in byte 3 sets the value 8.
            const std::uint64_t Bit = std::uint64_t{1} << Byte;
            Esperadas.Barras |= Bloque[Byte] == '/' ? Bit : 0;
            // LF is marked in both Fines and Saltos, CR in Fines alone.
            Esperadas.Fines |= Bloque[Byte] == '\r' || Bloque[Byte] == '\n' ? Bit : 0;
            Esperadas.Saltos |= Bloque[Byte] == '\n' ? Bit : 0;
        }
        for (const TMarcas Marcas : {Marcas_De_Bloque(Bloque), Marcas_Portables(Bloque)}) {
            ASSERT_EQ(Marcas.Barras, Esperadas.Barras);
            ASSERT_EQ(Marcas.Fines, Esperadas.Fines);
            ASSERT_EQ(Marcas.Saltos, Esperadas.Saltos);
        }
    }
}

} // namespace
