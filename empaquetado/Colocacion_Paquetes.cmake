# Colocación de los componentes en cada paquete. El .tar.gz es la carpeta del programa tal
# cual; el .deb pone el programa en /usr/lib/consultacedulas, las herramientas en /usr/bin y la
# integración con el escritorio en /usr.
if(CPACK_GENERATOR STREQUAL "DEB")
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 Compilacion)
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
  set(CPACK_INSTALL_CMAKE_PROJECTS
    ${Compilacion} ${CPACK_PACKAGE_NAME} Programa /usr/lib/consultacedulas
    ${Compilacion} ${CPACK_PACKAGE_NAME} Herramientas /usr/bin
    ${Compilacion} ${CPACK_PACKAGE_NAME} Escritorio /usr)
endif()
