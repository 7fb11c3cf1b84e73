# Configuración de cpack (CPACK_PROJECT_CONFIG_FILE): sin SOURCE_DATE_EPOCH en el entorno, la
# fecha del último commit de CPACK_CONSULTA_FUENTE, para que las fechas de los archivos de un
# paquete no dependan de cuándo se hace. Fuera de un repositorio git, las de los archivos.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_CONSULTA_FUENTE}" log -1 --format=%ct
    OUTPUT_VARIABLE Fecha_Commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE Estado)
  if(Estado EQUAL 0 AND Fecha_Commit MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${Fecha_Commit}")
  endif()
endif()
