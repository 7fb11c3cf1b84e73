# Windows: cada ejecutable del proyecto (los que se entregan, las herramientas, las pruebas y
# los bancos, también los que se añadan) carga sus DLL solo de la carpeta del sistema.
#   - Al enlazar cualquier ejecutable, tools/fijar_carga llena el directorio de la configuración
#     de carga de la imagen, que binutils deja vacío: es parte de la regla de enlace de CMake, así
#     que vale para todo add_executable.
#   - Al terminar de leer el proyecto, cada ejecutable que haya se enlaza con carga_sistema (la
#     configuración de carga y la búsqueda de DLL del proceso).
# Se incluye desde el CMakeLists.txt principal, después de project() y antes de los
# add_subdirectory.
set(Fijar_Carga ${PROJECT_SOURCE_DIR}/tools/fijar_carga/fijar_configuracion_carga.py)
string(APPEND CMAKE_CXX_LINK_EXECUTABLE " && /usr/bin/python3 ${Fijar_Carga} <TARGET>")

# Los ejecutables definidos en Carpeta y en sus subcarpetas, en la variable Salida.
function(ejecutables_en Carpeta Salida)
  set(Hallados)
  get_property(Objetivos DIRECTORY ${Carpeta} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(Objetivo IN LISTS Objetivos)
    get_target_property(Tipo ${Objetivo} TYPE)
    if(Tipo STREQUAL "EXECUTABLE")
      list(APPEND Hallados ${Objetivo})
    endif()
  endforeach()
  get_property(Subcarpetas DIRECTORY ${Carpeta} PROPERTY SUBDIRECTORIES)
  foreach(Subcarpeta IN LISTS Subcarpetas)
    ejecutables_en(${Subcarpeta} De_Subcarpeta)
    list(APPEND Hallados ${De_Subcarpeta})
  endforeach()
  set(${Salida} ${Hallados} PARENT_SCOPE)
endfunction()

# Enlaza carga_sistema en cada ejecutable y escribe sus rutas, una por línea, en
# ejecutables_windows.txt, para la prueba que lee la configuración de cada uno.
function(cargar_dll_del_sistema)
  ejecutables_en(${PROJECT_SOURCE_DIR} Ejecutables)
  set(Rutas)
  foreach(Ejecutable IN LISTS Ejecutables)
    target_link_libraries(${Ejecutable} PRIVATE carga_sistema)
    string(APPEND Rutas "$<TARGET_FILE:${Ejecutable}>\n")
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/ejecutables_windows.txt CONTENT "${Rutas}")
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL cargar_dll_del_sistema)
