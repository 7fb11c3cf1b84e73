/*
 * Finds the descriptor that this process holds on a file by comparing link targets in
 * /proc/self/fd with its canonical path; a file counts as open when one is found.
 */
#include "Archivo_Abierto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

int Descriptor_De(const QString& Ruta) {
    const QString Canonica = QFileInfo(Ruta).canonicalFilePath();
    const QDir Descriptores(QStringLiteral("/proc/self/fd"));
    for (const QString& Descriptor :
         Descriptores.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(Descriptores.filePath(Descriptor)) == Canonica) {
            return Descriptor.toInt();
        }
    }
    return -1;
}

bool Archivo_Abierto(const QString& Ruta) {
    return Descriptor_De(Ruta) >= 0;
}
