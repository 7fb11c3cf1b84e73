# Dibujos hechos al compilar de los SVG del programa con dibujar_svg (tools/dibujar_svg), que
# corre en el anfitrión con su QtSvg. En una compilación nativa es un programa más del proyecto;
# en una cruzada se compila aparte, con el compilador del anfitrión, en anfitrion/dibujar_svg.
include_guard(GLOBAL)

if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(Carpeta_Dibujar_Svg ${CMAKE_BINARY_DIR}/anfitrion/dibujar_svg)
  set(Dibujar_Svg_Programa ${Carpeta_Dibujar_Svg}/dibujar_svg)
  ExternalProject_Add(dibujar_svg_anfitrion
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/dibujar_svg
    BINARY_DIR ${Carpeta_Dibujar_Svg}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${Dibujar_Svg_Programa}
    INSTALL_COMMAND "")
  set(Dibujar_Svg_Dependencias dibujar_svg_anfitrion ${Dibujar_Svg_Programa})
else()
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/dibujar_svg ${CMAKE_BINARY_DIR}/tools/dibujar_svg)
  set(Dibujar_Svg_Programa $<TARGET_FILE:dibujar_svg>)
  set(Dibujar_Svg_Dependencias dibujar_svg)
endif()

# dibujar_svg(SALIDA ORIGEN TAMAÑO...): la orden que hace SALIDA (.png o .ico) de ORIGEN.
function(dibujar_svg Salida Origen)
  get_filename_component(Carpeta ${Salida} DIRECTORY)
  get_filename_component(Nombre ${Salida} NAME)
  add_custom_command(OUTPUT ${Salida}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${Carpeta}
    COMMAND ${Dibujar_Svg_Programa} ${Origen} ${Salida} ${ARGN}
    DEPENDS ${Dibujar_Svg_Dependencias} ${Origen}
    COMMENT "Dibujando ${Nombre}"
    VERBATIM)
endfunction()

# dibujar_svg_escalas(VARIABLE CARPETA BASE NOMBRE...): cada BASE/NOMBRE.svg dibujado en
# CARPETA/NOMBRE.png a su tamaño y en CARPETA/NOMBRE@2x.png al doble; deja en VARIABLE los PNG.
function(dibujar_svg_escalas Variable Carpeta Base)
  set(Pngs)
  foreach(Nombre IN LISTS ARGN)
    dibujar_svg(${Carpeta}/${Nombre}.png ${Base}/${Nombre}.svg @1x)
    dibujar_svg(${Carpeta}/${Nombre}@2x.png ${Base}/${Nombre}.svg @2x)
    list(APPEND Pngs ${Carpeta}/${Nombre}.png ${Carpeta}/${Nombre}@2x.png)
  endforeach()
  set(${Variable} ${Pngs} PARENT_SCOPE)
endfunction()
