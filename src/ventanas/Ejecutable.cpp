/*
 * Finds the running program's path by reading the /proc/self/exe link, and falls back on Qt's
 * answer when that fails.
 */
#include "Ejecutable.h"

#include <QCoreApplication>
#include <QFile>
#include <filesystem>
#include <system_error>

std::string Ruta_Ejecutable() {
    std::error_code Error;
    const std::filesystem::path Ruta = std::filesystem::read_symlink("/proc/self/exe", Error);
    if (Error) {
        return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    }
    return Ruta.string();
}
