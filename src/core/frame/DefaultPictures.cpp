/*
 * Chooses a directory by whether either supplied picture exists in it: first the current
 * directory, then beside the program, then ../share/tamblor next to the program.
 */
#include "core/frame/DefaultPictures.h"

#include <QDir>
#include <QFileInfo>

namespace tamblor {

namespace {

bool holdsSuppliedPictures(const QString &dir)
{
    const QDir d(dir);
    return QFileInfo::exists(d.filePath(kDefaultCentrePicture)) || QFileInfo::exists(d.filePath(kDefaultFramePicture));
}

} // namespace

QString suppliedDataDir(const QString &programDir)
{
    // An empty program directory gives an empty result without probing paths relative to the
    // current directory.
    if (programDir.isEmpty())
        return {};
    // Beside the program is tried first, so a build tree is preferred over the share directory.
    for (const QString &dir : {programDir, QDir::cleanPath(programDir + QStringLiteral("/../share/tamblor"))})
        if (holdsSuppliedPictures(dir))
            return dir;
    return {};
}

QString chooseStartDir(const QString &currentDir, const QString &programDir)
{
    if (holdsSuppliedPictures(currentDir))
        return currentDir;
    const QString supplied = suppliedDataDir(programDir);
    // When neither place holds the pictures, the current directory is kept.
    return supplied.isEmpty() ? currentDir : supplied;
}

} // namespace tamblor
