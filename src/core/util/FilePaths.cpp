/*
 * Gives a path one canonical spelling, via its folder for a file not yet written, and compares two
 * names by spelling first, then by file identity.
 */
#include "core/util/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace tamblor {

QString canonicalPath(const QString &path)
{
    const QFileInfo info(path);
    const QString file = info.canonicalFilePath();
    if (!file.isEmpty())
        return file;
    const QString folder = info.absoluteDir().canonicalPath();
    if (!folder.isEmpty())
        return QDir(folder).filePath(info.fileName());
    return info.absoluteFilePath();
}

bool sameFile(const QString &a, const QString &b)
{
    if (canonicalPath(a) == canonicalPath(b))
        return true;
    // Errors land here instead of throwing, so a missing file counts as not the same.
    std::error_code error;
    return std::filesystem::equivalent(QFile::encodeName(a).constData(), QFile::encodeName(b).constData(), error);
}

} // namespace tamblor
