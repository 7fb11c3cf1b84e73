// El ejecutable verificar_datos: estado de salida, informe y archivos intactos.
#include "Verificador_Datos.h"
#include "verificar_Apoyo.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

struct TEjecucion {
    int Estado;
    std::string Salida; // la estándar y la de errores, juntas
};

std::string Entre_Comillas(const std::string& Texto) {
    return "'" + Texto + "'";
}

// Ejecuta verificar_datos desde la carpeta Desde con los argumentos ya entrecomillados.
TEjecucion Ejecutar(const std::string& Desde, const std::string& Argumentos) {
    const std::string Orden = "cd " + Entre_Comillas(Desde) + " && " +
                              Entre_Comillas(RUTA_VERIFICAR_DATOS) + " " + Argumentos + " 2>&1";
    FILE* Tubo = ::popen(Orden.c_str(), "r");
    if (Tubo == nullptr) {
        return {-1, "no se pudo ejecutar " + Orden};
    }
    TEjecucion Ejecucion{0, ""};
    std::array<char, 4096> Trozo{};
    while (const std::size_t Leidos = std::fread(Trozo.data(), 1, Trozo.size(), Tubo)) {
        Ejecucion.Salida.append(Trozo.data(), Leidos);
    }
    const int Espera = ::pclose(Tubo);
    Ejecucion.Estado = WIFEXITED(Espera) ? WEXITSTATUS(Espera) : -1;
    return Ejecucion;
}

class Verificar_Programa : public TPrueba_Carpeta {};

struct TCaso_Programa {
    const char* Nombre;
    std::string Fichas; // vacío: sin Todo.dat
    std::string Argumentos;
    int Estado;
    std::string Texto;
};

TEST_F(Verificar_Programa, Estado_De_Salida_E_Informe) {
    const std::string Tabla = "010203/A/\n";
    const TCaso_Programa Casos[] = {
        {"ordenado_en_la_carpeta_actual", Bytes_Numeros({1, 2, 2}), "", 0,
         "Resultado: los registros están ordenados."},
        {"ordenado_con_carpeta", Bytes_Numeros({1, 2}), "CARPETA", 0,
         "Orden por número: ascendente"},
        {"desordenado", Bytes_Numeros({1, 5, 3}), "CARPETA", 1,
         "primer registro fuera de orden: 2"},
        {"sin_todo_dat", "", "CARPETA", 2, "Todo.dat: no existe"},
        {"carpeta_inexistente", Bytes_Numeros({1}), "CARPETA/otra", 2, "no existe"},
        {"demasiados_argumentos", Bytes_Numeros({1}), ". .", 2, "Uso: verificar_datos [CARPETA]"},
        {"opcion_desconocida", Bytes_Numeros({1, 5, 3}), "-x", 2, "opción desconocida: -x"},
        {"carpeta_con_guion", Bytes_Numeros({1}), "-- -x", 2, "-x/Todo.dat: no existe"},
        {"ayuda", Bytes_Numeros({1, 5, 3}), "-h", 0, "Uso: verificar_datos [CARPETA]"},
        {"version", Bytes_Numeros({1, 5, 3}), "--version", 0, "verificar_datos (ConsultaCedulas) "},
    };
    for (const TCaso_Programa& Caso : Casos) {
        SCOPED_TRACE(Caso.Nombre);
        std::filesystem::remove(Carpeta + "Todo.dat");
        if (!Caso.Fichas.empty()) {
            Escribir("Todo.dat", Caso.Fichas);
        }
        Escribir("Ubica.txt", Tabla);
        std::string Argumentos = Caso.Argumentos;
        if (const auto Marca = Argumentos.find("CARPETA"); Marca != std::string::npos) {
            Argumentos = Entre_Comillas(Argumentos.replace(Marca, 7, Carpeta));
        }
        const TEjecucion Ejecucion = Ejecutar(Carpeta, Argumentos);
        EXPECT_EQ(Ejecucion.Estado, Caso.Estado) << Ejecucion.Salida;
        EXPECT_THAT(Ejecucion.Salida, testing::HasSubstr(Caso.Texto));
    }
}

struct TFoto_Archivo {
    std::string Bytes;
    timespec Modificado;
};

TFoto_Archivo Foto(const std::string& Ruta) {
    struct stat Datos {};
    EXPECT_EQ(::stat(Ruta.c_str(), &Datos), 0) << Ruta;
    return {Contenido_De(Ruta), Datos.st_mtim};
}

void Esperar_Igual(const TFoto_Archivo& Antes, const TFoto_Archivo& Despues) {
    EXPECT_EQ(Despues.Bytes, Antes.Bytes);
    EXPECT_EQ(Despues.Modificado.tv_sec, Antes.Modificado.tv_sec);
    EXPECT_EQ(Despues.Modificado.tv_nsec, Antes.Modificado.tv_nsec);
}

std::vector<std::string> Nombres_En(const std::string& Carpeta) {
    std::vector<std::string> Nombres;
    for (const auto& Elemento : std::filesystem::directory_iterator(Carpeta)) {
        Nombres.push_back(Elemento.path().filename().string());
    }
    std::sort(Nombres.begin(), Nombres.end());
    return Nombres;
}

// Con todos los hallazgos a la vez, ni la función ni el programa tocan la carpeta.
TEST_F(Verificar_Programa, No_Escribe_Nada) {
    const std::string Fichas = Escribir(
        "Todo.dat", Bytes_Fichas({{1, 2, 3, 5}, {1, 2, 3, 5}, {9, 9, 9, 1}}) + "\x01\x02\x03");
    const std::string Tabla = Escribir("Ubica.txt", "010203/A/\r\nsin barra\n010203/B/\n");
    // Una fecha antigua fija: cualquier escritura la cambiaría.
    const timespec Fechas[2] = {{978307200, 123456789}, {978307200, 123456789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Fichas.c_str(), Fechas, 0), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, Tabla.c_str(), Fechas, 0), 0);
    const TFoto_Archivo Fichas_Antes = Foto(Fichas);
    const TFoto_Archivo Tabla_Antes = Foto(Tabla);
    const std::vector<std::string> Nombres_Antes = Nombres_En(Carpeta);

    const TInforme_Verificacion Informe = Verificar_Datos(Carpeta);
    EXPECT_FALSE(Informe.Fichas.Ordenado());
    EXPECT_EQ(Ejecutar(Carpeta, "").Estado, 1);

    Esperar_Igual(Fichas_Antes, Foto(Fichas));
    Esperar_Igual(Tabla_Antes, Foto(Tabla));
    EXPECT_EQ(Nombres_En(Carpeta), Nombres_Antes);
}

} // namespace
