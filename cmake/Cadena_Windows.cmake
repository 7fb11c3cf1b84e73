# Compilación cruzada para Windows de 64 bits con mingw-w64 (compiladores "posix": std::thread y
# std::mutex). La usan el proyecto y la compilación de Qt y de las bibliotecas de prueba.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(Triple_Mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${Triple_Mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${Triple_Mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${Triple_Mingw}-windres)

# Cabeceras y bibliotecas solo de mingw y de los prefijos dados (CMAKE_PREFIX_PATH); los
# programas (moc, rcc, wine) son los del anfitrión.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${Triple_Mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
