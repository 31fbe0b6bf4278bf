/*
 * Maps a picture name to a file path and reads it. Backslashes become '/'. An absolute name is
 * kept as it is, and any other name is joined to startDir. locatePicture falls back to the bare
 * file name in startDir, first exactly and then ignoring case. readPicture reads the BMP within
 * the given limits and converts the result to RGB32.
 */
#include "core/frame/PicturePath.h"

#include <QDir>
#include <QFileInfo>

namespace tamblor {

namespace {

QString withSlashes(const QString &path)
{
    QString normal = path;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normal;
}

// "C:/" and the like: a Latin letter, a colon, a slash.
bool startsWithDrive(const QString &slashed)
{
    if (slashed.size() < 3 || slashed.at(1) != QLatin1Char(':') || slashed.at(2) != QLatin1Char('/'))
        return false;
    const char16_t letter = slashed.at(0).unicode();
    return (letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z');
}

// An absolute path of this machine or of a Windows one ("C:/...", "//server/...").
bool isAbsoluteAnywhere(const QString &slashed)
{
    // A "//server" name starts with '/' and is covered by the first test.
    return slashed.startsWith(QLatin1Char('/')) || startsWithDrive(slashed);
}

bool canOpen(const QString &path)
{
    const QFileInfo info(path);
    // isFile turns down directories, so a folder with a picture's name does not count.
    return info.isFile() && info.isReadable();
}

QString inDirectory(const QString &dir, const QString &fileName)
{
    return QDir(dir).filePath(fileName);
}

// The file of startDir whose name equals fileName apart from case, if any.
QString looseMatch(const QString &startDir, const QString &fileName)
{
    // Only readable files are listed, and the first entry that matches regardless of case is
    // taken.
    const QStringList entries = QDir(startDir).entryList(QDir::Files | QDir::Readable);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return inDirectory(startDir, entry);
    }
    return {};
}

} // namespace

bool namesPicture(const QString &name)
{
    // Trimming applies only to this test; picturePath uses the name untrimmed.
    const QString slashed = withSlashes(name).trimmed();
    return !slashed.isEmpty() && !slashed.endsWith(QLatin1Char('/'));
}

QString picturePath(const QString &name, const QString &startDir)
{
    const QString slashed = withSlashes(name);
    // An empty name comes back empty and is not joined to startDir.
    if (slashed.isEmpty() || isAbsoluteAnywhere(slashed))
        return slashed;
    return inDirectory(startDir, slashed);
}

QString locatePicture(const QString &path, const QString &startDir)
{
    // The path is tried as given before any fallback.
    if (canOpen(path))
        return path;
    const QString slashed = withSlashes(path);
    // When the path has no '/', lastIndexOf returns -1 and the whole string is the bare name.
    const QString bare = slashed.mid(slashed.lastIndexOf(QLatin1Char('/')) + 1);
    if (bare.isEmpty())
        return path;
    const QString candidate = inDirectory(startDir, bare);
    if (canOpen(candidate))
        return candidate;
    const QString loose = looseMatch(startDir, bare);
    // When no name matches regardless of case, the exact candidate is returned even though it
    // cannot be opened, so reading then fails on that path.
    return loose.isEmpty() ? candidate : loose;
}

QString resolvePicture(const QString &name, const QString &startDir)
{
    return locatePicture(picturePath(name, startDir), startDir);
}

QImage readPicture(const QString &path, const BmpLimits &limits)
{
    QImage image = readBmpFile(path, limits).image;
    // The picture is converted only when it is not already RGB32.
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace tamblor
