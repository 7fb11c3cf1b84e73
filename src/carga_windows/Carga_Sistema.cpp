// Las DLL de cada programa de Windows, solo de la carpeta del sistema: una "version.dll" dejada
// junto al .exe (en la carpeta de descargas, por ejemplo) no se carga en lugar de la de Windows.
// Las que el .exe importa, por la configuración de carga de la imagen; las que se cargan al
// correr, por la búsqueda por omisión del proceso, fijada antes de todo lo demás.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// El cargador de Windows lee la configuración de carga por el directorio de datos de la imagen,
// que tools/fijar_carga llena al enlazar con el lugar de este símbolo. Los campos que no se dan
// quedan a cero: sin cookie de seguridad propia ni tablas. Las cabeceras de mingw llaman
// Reserved1 al campo DependentLoadFlags.
namespace {

constexpr IMAGE_LOAD_CONFIG_DIRECTORY64 Configuracion_Carga() {
    IMAGE_LOAD_CONFIG_DIRECTORY64 Configuracion{};
    Configuracion.Size = sizeof Configuracion;
    Configuracion.Reserved1 = LOAD_LIBRARY_SEARCH_SYSTEM32;
    return Configuracion;
}

} // namespace

extern "C" {
extern const IMAGE_LOAD_CONFIG_DIRECTORY64 _load_config_used;
[[gnu::used]] constinit const IMAGE_LOAD_CONFIG_DIRECTORY64 _load_config_used =
    Configuracion_Carga();
}

namespace {

[[gnu::constructor(101)]] void Buscar_Dll_Solo_En_El_Sistema() {
    ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace
