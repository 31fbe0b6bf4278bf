/*
 * Reads the centre-picture library from index.json in its folder and answers searches and name
 * lookups on it. readPictureLibrary turns each index entry into a LibraryPicture, dropping entries
 * whose file name is empty or holds a path separator. matches and searchPictures test query words
 * as prefixes of the file's base name and tags, while findLibraryPicture resolves one name
 * exactly. choosePictureFile joins these: a library name first, then a file on disk, else an error
 * listing the library.
 */
#include "core/templates/PictureLibrary.h"

#include "core/document/SealDocument.h"
#include "core/editor/PictureControls.h"
#include "core/files/JsonDocument.h"
#include "core/progress/Progress.h"
#include "core/util/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

namespace tamblor {

namespace {

// At most 1 MiB of the index is read; a longer file is parsed from its first 1 MiB only.
constexpr qint64 kMaxIndexFile = 1024 * 1024;

QStringList textsOf(const QJsonValue &value)
{
    // Non-string items are skipped, and a value that is not an array gives an empty list.
    QStringList texts;
    for (const QJsonValue &v : value.toArray())
        if (v.isString())
            texts << v.toString();
    return texts;
}

bool wordBegins(const QString &word, const QStringList &texts)
{
    // Each text is split into space-separated words, so "weighing scales" is found by "sca" but
    // not by "ales".
    for (const QString &text : texts)
        for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (part.startsWith(word, Qt::CaseInsensitive))
                return true;
    return false;
}

} // namespace

bool LibraryPicture::matches(const QString &query) const
{
    // The file's base name counts as a tag, with hyphens turned to spaces: "old-car.bmp" gives
    // "old car", which answers "car".
    const QStringList names =
        QStringList{QFileInfo(file).completeBaseName().replace(QLatin1Char('-'), QLatin1Char(' '))} + tagsRu + tagsEn;
    // Every query word must begin some word; an empty or all-space query has no words and so
    // matches.
    for (const QString &word : query.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!wordBegins(word, names))
            return false;
    return true;
}

QString pictureLibraryDir(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("pictures"));
}

QList<LibraryPicture> readPictureLibrary(const QString &dir)
{
    const QString indexPath = QDir(dir).filePath(QStringLiteral("index.json"));
    QFile file(indexPath);
    // A folder whose index cannot be opened counts as an empty library, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject index;
    try {
        // A parse error is rethrown with the index path attached, so its message names the file.
        index = parseJsonText(file.read(kMaxIndexFile));
    } catch (TamblorError &e) {
        e.inFile(indexPath);
        throw;
    }
    QList<LibraryPicture> pictures;
    // A missing or non-array "pictures" member gives no entries; a non-object entry reads as an
    // empty object and is dropped by the file check below.
    for (const QJsonValue &entry : index.value(QStringLiteral("pictures")).toArray()) {
        const QJsonObject o = entry.toObject();
        LibraryPicture picture;
        picture.file = o.value(QStringLiteral("file")).toString();
        // Only a plain file name of the folder: an index cannot point elsewhere.
        if (picture.file.isEmpty() || picture.file.contains(QLatin1Char('/')) ||
            picture.file.contains(QLatin1Char('\\')))
            continue;
        picture.path = QDir(dir).filePath(picture.file);
        const QJsonObject tags = o.value(QStringLiteral("tags")).toObject();
        picture.tagsRu = textsOf(tags.value(QStringLiteral("ru")));
        picture.tagsEn = textsOf(tags.value(QStringLiteral("en")));
        pictures << picture;
    }
    return pictures;
}

QList<LibraryPicture> searchPictures(const QList<LibraryPicture> &pictures, const QString &query)
{
    QList<LibraryPicture> found;
    for (const LibraryPicture &picture : pictures)
        if (picture.matches(query))
            found << picture;
    return found;
}

std::optional<LibraryPicture> findLibraryPicture(const QList<LibraryPicture> &pictures, const QString &name)
{
    for (const LibraryPicture &picture : pictures)
        if (picture.file.compare(name, Qt::CaseInsensitive) == 0 ||
            QFileInfo(picture.file).completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return picture;
    return std::nullopt;
}

QString choosePictureFile(const QString &dir, const QString &name)
{
    const QList<LibraryPicture> library = readPictureLibrary(dir);
    if (const auto picture = findLibraryPicture(library, name))
        return picture->path;
    // A library name takes precedence over a file of the same name on disk; a relative path is
    // made absolute against the current directory.
    if (QFileInfo(name).isFile())
        return QFileInfo(name).absoluteFilePath();
    QStringList names;
    for (const LibraryPicture &picture : library)
        names << QFileInfo(picture.file).completeBaseName();
    throw TamblorError(QStringLiteral("No picture %1 in the library (its pictures: %2) and no such file")
                           .arg(name, names.join(QStringLiteral(", "))));
}

void putCentrePicture(SealDocument &doc, const QString &path)
{
    // The tick is set only after openCentrePicture returns, so a throw leaves it as it was.
    openCentrePicture(doc, path, Progress());
    doc.design.settings.centrePicture = true;
}

} // namespace tamblor
