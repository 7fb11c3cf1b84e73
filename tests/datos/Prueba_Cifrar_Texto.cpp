// El programa cifrar_texto de verdad: lo que escribe se descifra en el texto dado, y un texto
// de más de 255 bytes se rechaza.
#include "Apoyo.h"
#include "Cifrado.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string_view>
#include <sys/wait.h>

namespace {

// An exit code of -1 means that the command could not be started or did not end normally, so it
// matches none of the codes expected below.
struct TResultado {
    int Codigo_Salida = -1;
    std::string Salida;
    std::string Errores;
};

// Quotes a text for the shell. A single quote cannot appear inside single quotes, so it closes
// them, adds an escaped quote and reopens: a'b becomes 'a'\''b'. An empty text gives '', which
// still counts as an argument.
std::string Entre_Comillas(const std::string& Texto) {
    std::string Resultado = "'";
    for (const char Letra : Texto) {
        Resultado += Letra == '\'' ? std::string("'\\''") : std::string(1, Letra);
    }
    return Resultado + "'";
}

// Binary mode keeps the bytes unchanged; a file that cannot be opened yields an empty string.
std::string Leer(const std::string& Ruta) {
    std::ifstream Archivo(Ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(Archivo), std::istreambuf_iterator<char>()};
}

// Redirige: lo que sigue a la orden en la línea del intérprete (argumentos, "< archivo").
TResultado Ejecutar(const TCarpeta_Temporal& Carpeta, const std::string& Resto) {
    const std::string Ruta_Errores = Carpeta.Ruta("errores");
    // popen captures standard output only, so errors go to a file in the temporary folder. Resto
    // is inserted unquoted because it may hold redirections; callers quote any text inside it.
    const std::string Orden =
        Entre_Comillas(RUTA_CIFRAR_TEXTO) + " " + Resto + " 2>" + Entre_Comillas(Ruta_Errores);
    TResultado Resultado;
    FILE* Tuberia = ::popen(Orden.c_str(), "r");
    if (Tuberia == nullptr) {
        ADD_FAILURE() << "no se pudo ejecutar " << Orden;
        return Resultado;
    }
    char Bloque[4096];
    // Drains the pipe until it ends before pclose, so the program cannot block on a full pipe.
    // Appending by count preserves zero bytes.
    for (std::size_t Leidos; (Leidos = std::fread(Bloque, 1, sizeof Bloque, Tuberia)) > 0;) {
        Resultado.Salida.append(Bloque, Leidos);
    }
    // pclose waits for the command to finish, so the error file is complete when it is read below.
    const int Estado = ::pclose(Tuberia);
    if (WIFEXITED(Estado)) {
        Resultado.Codigo_Salida = WEXITSTATUS(Estado);
    }
    Resultado.Errores = Leer(Ruta_Errores);
    return Resultado;
}

// Los bytes de un inicializador "{0x1f, 0xa0, …}"; cualquier otra forma es un fallo.
std::string Bytes_Del_Inicializador(const std::string& Texto) {
    // Capital hexadecimal digits are rejected, which fixes the output format as lowercase.
    const auto Hexadecimal = [](char C) {
        return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f');
    };
    std::string Bytes;
    // The minimum of 3 characters is "{}\n", the form for an empty text; it leaves an empty body
    // and yields no bytes.
    bool Bien = Texto.size() >= 3 && Texto.front() == '{' && Texto.ends_with("}\n");
    const std::string_view Cuerpo =
        Bien ? std::string_view(Texto).substr(1, Texto.size() - 3) : std::string_view{};
    // Each step covers four characters of byte and two of separator. In "{0x7f, 0x94}\n" the body
    // has 10 characters, so Lugar takes 0 and 6, and the second byte ends exactly at 10.
    for (std::size_t Lugar = 0; Bien && Lugar < Cuerpo.size(); Lugar += 6) {
        const std::string_view Byte = Cuerpo.substr(Lugar, 4);
        // The size check must come first: it guarantees that the later indexing and the substr at
        // Lugar + 4 stay within the body.
        Bien = Byte.size() == 4 && Byte.starts_with("0x") && Hexadecimal(Byte[2]) &&
               Hexadecimal(Byte[3]) &&
               (Lugar + 4 == Cuerpo.size() || Cuerpo.substr(Lugar + 4, 2) == ", ");
        if (Bien) {
            Bytes += static_cast<char>(std::stoi(std::string(Byte.substr(2)), nullptr, 16));
        }
    }
    if (!Bien) {
        ADD_FAILURE() << "no es un inicializador: " << Texto;
        return {};
    }
    return Bytes;
}

// Repeats the alphabet, so a lost or shifted stretch changes the text; with 255 characters the
// last one is 'u'.
std::string Texto_Largo(std::size_t Largo) {
    std::string Texto;
    for (std::size_t I = 0; I < Largo; ++I) {
        Texto += static_cast<char>('a' + I % 26);
    }
    return Texto;
}

struct TCaso {
    const char* Nombre;
    std::string Plano;
};

void PrintTo(const TCaso& Caso, std::ostream* Salida) {
    *Salida << Caso.Nombre;
}

class Cifrar_Texto_Programa : public testing::TestWithParam<TCaso> {};

// Por argumento y por la entrada estándar (con su salto de línea final, que no cuenta).
TEST_P(Cifrar_Texto_Programa, Lo_Escrito_Se_Descifra_En_El_Texto) {
    const std::string& Plano = GetParam().Plano;
    TCarpeta_Temporal Carpeta;
    const std::string Entrada = Carpeta.Escribir("entrada", Plano + "\n");
    for (const std::string& Resto : {Entre_Comillas(Plano), "< " + Entre_Comillas(Entrada)}) {
        // Shortened so that the 255-byte case does not flood the failure message.
        SCOPED_TRACE(Resto.substr(0, 40));
        const TResultado Resultado = Ejecutar(Carpeta, Resto);
        ASSERT_EQ(Resultado.Codigo_Salida, 0) << Resultado.Errores;
        EXPECT_EQ(Resultado.Errores, "");
        // Decrypts with the library what the program printed, so both must agree on the seed and
        // the algorithm.
        EXPECT_EQ(Descifrar_Texto(Bytes_Del_Inicializador(Resultado.Salida), Semilla_Textos),
                  Plano);
    }
}

// The literal is split after \xE9 because the following "f" is a hexadecimal digit and would be
// taken as part of the escape. That case also covers bytes above 127 and the quoting of single
// quotes.
INSTANTIATE_TEST_SUITE_P(Prueba_Cifrar_Texto, Cifrar_Texto_Programa,
                         testing::Values(TCaso{"vacio", ""},
                                         TCaso{"correo", "consultacedulas@example.org"},
                                         TCaso{"windows_1252", "Tel\xE9"
                                                               "fonos: \x80 \xFF 'comillas'"},
                                         TCaso{"255_bytes", Texto_Largo(255)}),
                         [](const testing::TestParamInfo<TCaso>& Info) {
                             return Info.param.Nombre;
                         });

TEST(Prueba_Cifrar_Texto, Escribe_El_Arreglo_En_Hexadecimal) {
    TCarpeta_Temporal Carpeta;
    const TResultado Resultado = Ejecutar(Carpeta, "Equipo");
    ASSERT_EQ(Resultado.Codigo_Salida, 0) << Resultado.Errores;
    // Pins the exact spelling, including separators and the final newline, which the round trip
    // checks only through the parser.
    EXPECT_EQ(Resultado.Salida, "{0x7f, 0x94, 0x9e, 0xdf, 0xea, 0xc6}\n");
}

TEST(Prueba_Cifrar_Texto, Rechaza_256_Bytes_Por_Argumento_Y_Por_Entrada) {
    TCarpeta_Temporal Carpeta;
    const std::string Largo = Texto_Largo(256);
    // Written without a newline, so the input holds exactly 256 bytes, one above the limit.
    const std::string Entrada = Carpeta.Escribir("entrada", Largo);
    for (const std::string& Resto : {Entre_Comillas(Largo), "< " + Entre_Comillas(Entrada)}) {
        const TResultado Resultado = Ejecutar(Carpeta, Resto);
        // Code 1 marks a rejected text; incorrect usage gives 2, as the tests below expect.
        EXPECT_EQ(Resultado.Codigo_Salida, 1);
        EXPECT_EQ(Resultado.Salida, "");
        EXPECT_EQ(Resultado.Errores, "cifrar_texto: El texto tiene 256 bytes; el máximo es 255\n");
    }
}

TEST(Prueba_Cifrar_Texto, Mas_De_Un_Argumento_Es_Un_Error_De_Uso) {
    TCarpeta_Temporal Carpeta;
    const TResultado Resultado = Ejecutar(Carpeta, "uno dos");
    EXPECT_EQ(Resultado.Codigo_Salida, 2);
    EXPECT_EQ(Resultado.Salida, "");
    EXPECT_EQ(Resultado.Errores, "Uso: cifrar_texto [TEXTO]\n");
}

// Las opciones no se cifran: contestan o se rechazan; tras "--" un guion es texto.
TEST(Prueba_Cifrar_Texto, Opciones_Y_Texto_Con_Guion) {
    TCarpeta_Temporal Carpeta;
    for (const char* Opcion : {"-h", "--help"}) {
        const TResultado Ayuda = Ejecutar(Carpeta, Opcion);
        EXPECT_EQ(Ayuda.Codigo_Salida, 0);
        // Only the beginning is compared, so the help may go on after the usage line.
        EXPECT_TRUE(Ayuda.Salida.starts_with("Uso: cifrar_texto [TEXTO]\n")) << Ayuda.Salida;
    }
    const TResultado Version = Ejecutar(Carpeta, "--version");
    EXPECT_EQ(Version.Codigo_Salida, 0);
    EXPECT_TRUE(Version.Salida.starts_with("cifrar_texto (ConsultaCedulas) ")) << Version.Salida;

    const TResultado Desconocida = Ejecutar(Carpeta, "-x");
    EXPECT_EQ(Desconocida.Codigo_Salida, 2);
    EXPECT_EQ(Desconocida.Salida, "");
    EXPECT_EQ(Desconocida.Errores,
              "cifrar_texto: opción desconocida: -x\nUso: cifrar_texto [TEXTO]\n");

    // The same words that act as options above must come back as plain text here.
    for (const std::string Texto : {"-x", "--help"}) {
        const TResultado Cifrado = Ejecutar(Carpeta, "-- " + Texto);
        ASSERT_EQ(Cifrado.Codigo_Salida, 0) << Cifrado.Errores;
        EXPECT_EQ(Descifrar_Texto(Bytes_Del_Inicializador(Cifrado.Salida), Semilla_Textos), Texto);
    }
}

} // namespace
