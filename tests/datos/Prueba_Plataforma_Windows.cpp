// La capa de plataforma Win32: lo que en POSIX prueban los renombres, los borrados, chmod y
// RLIMIT_NOFILE, aquí con las llamadas de Windows.
#include "Apoyo.h"
#include "Archivo_Fichas.h"
#include "Carpeta_Temporal.h"
#include "Error_Entrada_Salida.h"
#include "Errores_Windows.h"
#include "Geografia.h"
#include "Plataforma.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

namespace fs = std::filesystem;

const std::string Ocho_Bytes = "ABCDEFGH";

std::string Abrir_Error(const std::string& Ruta) {
    return Error_De([&] {
        Plataforma::TArchivo_Datos Archivo;
        Archivo.Abrir(Ruta);
    });
}

std::string Leer_Todo(Plataforma::TArchivo_Datos& Archivo, std::size_t Bytes) {
    std::string Leido(Bytes, '\0');
    Leido.resize(Archivo.Leer_En(0, Leido.data(), Bytes));
    return Leido;
}

// Un manejador de Windows abierto por la prueba, como lo tendría otro programa.
struct TOtro_Programa {
    HANDLE Manejador;
    TOtro_Programa(const std::string& Ruta, DWORD Acceso, DWORD Compartir)
        : Manejador(::CreateFileW(Ruta_Sistema(Ruta).c_str(), Acceso, Compartir, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~TOtro_Programa() { ::CloseHandle(Manejador); }
    TOtro_Programa(const TOtro_Programa&) = delete;
    TOtro_Programa& operator=(const TOtro_Programa&) = delete;
};

TEST(Prueba_Plataforma_Windows, Lo_Abierto_Se_Sigue_Leyendo_Aunque_Lo_Borren_O_Renombren) {
    struct TCaso {
        const char* Nombre;
        std::function<void(const std::string&)> Cambio;
    };
    const TCaso Casos[] = {
        {"borrado", [](const std::string& Ruta) { fs::remove(Ruta_Sistema(Ruta)); }},
        {"renombrado",
         [](const std::string& Ruta) {
             fs::rename(Ruta_Sistema(Ruta), Ruta_Sistema(Ruta + ".viejo"));
         }},
    };
    for (const TCaso& Caso : Casos) {
        SCOPED_TRACE(Caso.Nombre);
        TCarpeta_Temporal Carpeta;
        const std::string Ruta = Carpeta.Escribir("Todo.dat", Ocho_Bytes);
        Plataforma::TArchivo_Datos Archivo;
        Archivo.Abrir(Ruta);
        ASSERT_NO_THROW(Caso.Cambio(Ruta));
        EXPECT_EQ(Archivo.Tamano(), 8);
        EXPECT_EQ(Leer_Todo(Archivo, 16), Ocho_Bytes);
        EXPECT_NO_THROW(Archivo.Cerrar());
        // Un archivo borrado desaparece del todo al cerrarse el último manejador.
        EXPECT_FALSE(fs::exists(Ruta_Sistema(Ruta)));
    }
}

TEST(Prueba_Plataforma_Windows, Otro_Programa_Puede_Escribir_Mientras_Esta_Abierto) {
    TCarpeta_Temporal Carpeta;
    const std::string Ruta = Carpeta.Escribir("Todo.dat", Ocho_Bytes);
    Plataforma::TArchivo_Datos Archivo;
    Archivo.Abrir(Ruta);
    const TOtro_Programa Escritor(Ruta, FILE_APPEND_DATA,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_NE(Escritor.Manejador, INVALID_HANDLE_VALUE) << ::GetLastError();
    DWORD Escritos = 0;
    ASSERT_TRUE(::WriteFile(Escritor.Manejador, "IJ", 2, &Escritos, nullptr));
    EXPECT_EQ(Archivo.Tamano(), 10);
    EXPECT_EQ(Leer_Todo(Archivo, 16), Ocho_Bytes + "IJ");
}

TEST(Prueba_Plataforma_Windows, Lectura_Posicionada_Hasta_El_Final) {
    TCarpeta_Temporal Carpeta;
    // Más de un tramo de lectura del sistema no hace falta: basta cruzar el final.
    const std::string Ruta = Carpeta.Escribir("Todo.dat", Ocho_Bytes);
    Plataforma::TArchivo_Datos Archivo;
    Archivo.Abrir(Ruta);
    struct TCaso {
        std::int64_t Desde;
        std::size_t Pedidos;
        std::string Esperado;
    };
    for (const TCaso& Caso : {TCaso{2, 4, "CDEF"}, TCaso{6, 8, "GH"}, TCaso{8, 8, ""},
                              TCaso{1'000'000'000'000, 8, ""}}) {
        SCOPED_TRACE(Caso.Desde);
        std::string Leido(Caso.Pedidos, '\0');
        Leido.resize(Archivo.Leer_En(Caso.Desde, Leido.data(), Caso.Pedidos));
        EXPECT_EQ(Leido, Caso.Esperado);
    }
}

TEST(Prueba_Plataforma_Windows, Errores_Con_Los_Numeros_De_Windows) {
    TCarpeta_Temporal Carpeta;
    const std::string Bloqueado = Carpeta.Escribir("bloqueado.dat", Ocho_Bytes);
    fs::create_directory(Ruta_Sistema(Carpeta.Ruta("carpeta")));
    // Otro programa lo tiene abierto sin compartir nada.
    const TOtro_Programa Exclusivo(Bloqueado, GENERIC_READ, 0);
    ASSERT_NE(Exclusivo.Manejador, INVALID_HANDLE_VALUE) << ::GetLastError();
    struct TCaso {
        std::string Ruta;
        std::string Error;
    };
    for (const TCaso& Caso :
         {TCaso{Carpeta.Ruta("falta.dat"), "2 File not found"},
          TCaso{Carpeta.Ruta("no/falta.dat"), "3 Invalid filename"},
          TCaso{Carpeta.Ruta("carpeta"), "2 File not found"},
          TCaso{Carpeta.Ruta("a<b.dat"), "123 I/O error 123"},
          // Un dispositivo no es un archivo de datos.
          TCaso{"NUL", "2 File not found"}, TCaso{Bloqueado, "32 I/O error 32"}}) {
        EXPECT_EQ(Abrir_Error(Caso.Ruta), Caso.Error) << Caso.Ruta;
    }
}

// Cada código de Windows con su número: los de la tabla con su texto, los demás con el genérico.
TEST(Prueba_Plataforma_Windows, Codigos_De_Windows_Sin_Cambiar_De_Numero) {
    struct TCaso {
        DWORD Codigo;
        std::string Error;
    };
    for (const TCaso& Caso : {TCaso{ERROR_FILE_NOT_FOUND, "2 File not found"},
                              TCaso{ERROR_PATH_NOT_FOUND, "3 Invalid filename"},
                              TCaso{ERROR_TOO_MANY_OPEN_FILES, "4 Too many open files"},
                              TCaso{ERROR_ACCESS_DENIED, "5 File access denied"},
                              TCaso{ERROR_SHARING_VIOLATION, "32 I/O error 32"},
                              TCaso{ERROR_LOCK_VIOLATION, "33 I/O error 33"},
                              TCaso{ERROR_HANDLE_EOF, "38 I/O error 38"}}) {
        EXPECT_EQ(Error_De([&] { throw Error_De_Windows(Caso.Codigo); }), Caso.Error)
            << Caso.Codigo;
    }
}

// Las rutas que se muestran van con "\"; una carpeta que ya acaba en un separador no lleva otro.
TEST(Prueba_Plataforma_Windows, Rutas_Como_Las_Escribe_Windows) {
    EXPECT_EQ(Plataforma::Ruta_Visible("Z:/datos/no existe/Todo.dat"),
              "Z:\\datos\\no existe\\Todo.dat");
    EXPECT_EQ(Plataforma::Ruta_Visible("\\\\servidor\\datos/Todo.dat"),
              "\\\\servidor\\datos\\Todo.dat");
    struct TCaso {
        const char* Carpeta;
        const char* Con_Separador;
    };
    for (const TCaso& Caso : {TCaso{"C:\\datos", "C:\\datos/"}, TCaso{"C:\\datos\\", "C:\\datos\\"},
                              TCaso{"C:/datos/", "C:/datos/"}, TCaso{"", "/"}}) {
        EXPECT_EQ(Plataforma::Carpeta_Con_Separador(Caso.Carpeta), Caso.Con_Separador)
            << Caso.Carpeta;
    }
}

// Nadie más tiene el archivo abierto si se puede abrir sin compartirlo.
bool Abierto_Por_Otro(const std::string& Ruta) {
    const TOtro_Programa Exclusivo(Ruta, GENERIC_READ, 0);
    return Exclusivo.Manejador == INVALID_HANDLE_VALUE;
}

TEST(Prueba_Plataforma_Windows, Cerrar_Y_Destruir_Sueltan_El_Archivo) {
    TCarpeta_Temporal Carpeta;
    const std::string Ruta = Carpeta.Escribir("Todo.dat", Ocho_Bytes);
    TArchivo_Fichas Archivo;
    Archivo.Abrir(Ruta);
    // Abrir de nuevo cierra antes el anterior.
    Archivo.Abrir(Ruta);
    EXPECT_TRUE(Abierto_Por_Otro(Ruta));
    Archivo.Cerrar();
    EXPECT_FALSE(Abierto_Por_Otro(Ruta));
    {
        TArchivo_Fichas Temporal;
        Temporal.Abrir(Ruta);
        EXPECT_TRUE(Abierto_Por_Otro(Ruta));
    }
    EXPECT_FALSE(Abierto_Por_Otro(Ruta));
}

// Más de 4 GiB: el tamaño va en 64 bits aunque off_t de mingw sea de 32.
TEST(Prueba_Plataforma_Windows, Rechaza_Mas_De_Int32_Max_Fichas_Sin_Quedar_Abierto) {
    TCarpeta_Temporal Carpeta;
    const std::string Ruta = Carpeta.Escribir("Todo.dat", "");
    std::error_code Error;
    fs::resize_file(Ruta_Sistema(Ruta), (std::uintmax_t{1} << 34) + Bytes_Ficha, Error);
    if (Error) {
        GTEST_SKIP() << "no cabe un archivo de 16 GiB: " << Error.message();
    }
    TArchivo_Fichas Archivo;
    EXPECT_EQ(Error_De([&] { Archivo.Abrir(Ruta); }),
              std::to_string(EFBIG) + " File too large: more than 2147483647 records");
    EXPECT_FALSE(Archivo.Abierto());
    EXPECT_FALSE(Abierto_Por_Otro(Ruta));
}

// Una carpeta no es un archivo regular: cuenta como que falta, y la tabla queda cargada y vacía.
TEST(Prueba_Plataforma_Windows, Ubica_Txt_Que_Es_Una_Carpeta) {
    TCarpeta_Temporal Carpeta;
    fs::create_directory(Ruta_Sistema(Carpeta.Ruta("Ubica.txt")));
    TLista_Geografia Lista;
    EXPECT_EQ(Error_De([&] { Lista.Cargar(Carpeta.Ruta("Ubica.txt")); }), "2 File not found");
    EXPECT_TRUE(Lista.Cargada());
    EXPECT_EQ(Lista.Entradas(), 0u);
}

// Windows no pone un límite pequeño de manejadores por proceso; Wine sí, el de descriptores
// de su servidor. Sin límite hasta 65.536 archivos abiertos, no hay nada que comprobar.
TEST(Prueba_Plataforma_Windows, Demasiados_Archivos_Abiertos_Da_4) {
    TCarpeta_Temporal Carpeta;
    const std::string Ruta = Carpeta.Escribir("Todo.dat", Ocho_Bytes);
    std::vector<Plataforma::TArchivo_Datos> Abiertos(65536);
    std::string Error = "sin error";
    for (auto& Archivo : Abiertos) {
        Error = Error_De([&] { Archivo.Abrir(Ruta); });
        if (Error != "sin error") {
            break;
        }
    }
    if (Error == "sin error") {
        GTEST_SKIP() << "el sistema dejó abrir 65.536 archivos a la vez";
    }
    EXPECT_EQ(Error, "4 Too many open files");
    Abiertos.clear();
    EXPECT_EQ(Abrir_Error(Ruta), "sin error");
}

TEST(Prueba_Plataforma_Windows, Carpeta_Con_Acentos_Y_Nombres_Sin_Distinguir_Mayusculas) {
    TCarpeta_Temporal Temporal;
    const std::string Carpeta = Temporal.Ruta("C\xC3\xA9"
                                              "dulas de Pe\xC3\xB1"
                                              "a") +
                                "/";
    fs::create_directory(Ruta_Sistema(Carpeta));
    fs::create_directory(Ruta_Sistema(Carpeta + "Ubica.txt"));
    const auto Escribir = [&](const std::string& Nombre) {
        std::ofstream(Ruta_Sistema(Carpeta + Nombre), std::ios::binary) << Ocho_Bytes;
    };
    Escribir("TODO.DAT");
    struct TCaso {
        const char* Nombre;
        std::optional<std::string> Hallado;
    };
    for (const TCaso& Caso :
         {TCaso{"Todo.dat", Carpeta + "TODO.DAT"}, TCaso{"todo.dat", Carpeta + "TODO.DAT"},
          TCaso{"Ubica.txt", std::nullopt}, TCaso{"Otro.dat", std::nullopt},
          TCaso{"*.dat", std::nullopt}}) {
        EXPECT_EQ(Plataforma::Buscar_Archivo(Carpeta, Caso.Nombre), Caso.Hallado) << Caso.Nombre;
    }
    Plataforma::TArchivo_Datos Archivo;
    Archivo.Abrir(Carpeta + "TODO.DAT");
    EXPECT_EQ(Leer_Todo(Archivo, 8), Ocho_Bytes);
}

// Bajo Wine, /proc/self/exe lleva a Wine: la carpeta ha de ser la de este .exe.
TEST(Prueba_Plataforma_Windows, Carpeta_Del_Ejecutable) {
    const std::string Carpeta = Plataforma::Carpeta_Ejecutable();
    EXPECT_TRUE(Plataforma::Buscar_Archivo(Carpeta + "/", "pruebas_plataforma.exe")) << Carpeta;
    EXPECT_NE(Carpeta.back(), '/');
}

// La carpeta local de datos de aplicaciones de la cuenta, la que Windows anuncia también en
// LOCALAPPDATA, con "/" de separador y sin "/" final; no hace falta que exista.
TEST(Prueba_Plataforma_Windows, Carpeta_Datos_Usuario) {
    const auto Carpeta = Plataforma::Carpeta_Datos_Usuario();
    ASSERT_TRUE(Carpeta);
    const char* const Local = std::getenv("LOCALAPPDATA");
    ASSERT_NE(Local, nullptr);
    std::string Esperada = Local;
    std::replace(Esperada.begin(), Esperada.end(), '\\', '/');
    EXPECT_EQ(*Carpeta, Esperada);
    EXPECT_NE(Carpeta->back(), '/');
}

TEST(Prueba_Plataforma_Windows, Nombre_Programa_Sin_Extension) {
    EXPECT_EQ(Plataforma::Nombre_Programa(0, nullptr), "pruebas_plataforma");
}

// La configuración regional la elige quien ejecuta la prueba, con el separador que espera.
TEST(Prueba_Plataforma_Windows, Separador_De_Miles_Del_Usuario) {
    const char* const Esperado = std::getenv("SEPARADOR_ESPERADO");
    ASSERT_NE(Esperado, nullptr) << "falta SEPARADOR_ESPERADO";
    EXPECT_EQ(Plataforma::Separador_Miles(), Esperado);
}

} // namespace
