/*
 * Supplies the POSIX kinds of non-regular file, a folder and a FIFO, each with the function that
 * creates it at a given path.
 */
#include "No_Regulares.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

std::vector<TNo_Regular> No_Regulares() {
    return {
        {"carpeta",
         [](const std::filesystem::path& Lugar) { std::filesystem::create_directory(Lugar); }},
        {"FIFO",
         [](const std::filesystem::path& Lugar) {
             ASSERT_EQ(::mkfifo(Lugar.c_str(), 0600), 0) << std::strerror(errno);
         }},
    };
}
