# Colocación de los componentes en cada paquete. El .tar.gz es la carpeta del programa tal
# cual; el .deb la pone en /opt/ConsultaCedulas y añade la integración con el escritorio en /usr.
if(CPACK_GENERATOR STREQUAL "DEB")
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 Compilacion)
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
  set(CPACK_INSTALL_CMAKE_PROJECTS
    ${Compilacion} ${CPACK_PACKAGE_NAME} Programa /opt/ConsultaCedulas
    ${Compilacion} ${CPACK_PACKAGE_NAME} Escritorio /usr)
endif()
