/*
 * Tells the kind of a file to open. The name is tried first: the suffix json, bmp or t73, or "t73"
 * anywhere in the file name. Only when the name says nothing is the file opened and its first
 * bytes looked at. An unreadable file then counts as Unknown, while any readable content that is
 * neither a bitmap nor JSON counts as a parameter file.
 */
#include "core/io/DocumentKind.h"

#include "core/io/InputFile.h"
#include "core/util/Error.h"
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace tamblor {

namespace {

std::optional<DocumentKind> kindByName(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    if (suffix.compare(QLatin1String("json"), Qt::CaseInsensitive) == 0)
        return DocumentKind::Json;
    if (suffix.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0)
        return DocumentKind::Bitmap;
    // The substring test matches anywhere in the name, so "seal.t73.bak" is a ParameterFile even
    // though its suffix is "bak".
    if (suffix.compare(QLatin1String("t73"), Qt::CaseInsensitive) == 0 ||
        info.fileName().contains(QLatin1String("t73")))
        return DocumentKind::ParameterFile;
    return std::nullopt;
}

DocumentKind kindByContent(const QString &path)
{
    QFile file;
    try {
        // Open failures, including folders and devices, give Unknown instead of an error.
        openRegularFile(file, path);
    } catch (const TamblorError &) {
        return DocumentKind::Unknown;
    }
    // Only the first 4096 bytes are looked at. A UTF-8 byte order mark is skipped, so a JSON file
    // saved with one still starts with '{' after trimming.
    QByteArray head = file.read(4096);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    if (head.startsWith("BM"))
        return DocumentKind::Bitmap;
    const QByteArray trimmed = head.trimmed();
    if (trimmed.startsWith('{'))
        return DocumentKind::Json;
    // A parameter file has no header: anything else is taken as one.
    return DocumentKind::ParameterFile;
}

} // namespace

DocumentKind documentKindOf(const QString &path)
{
    if (const auto kind = kindByName(path))
        return *kind;
    return kindByContent(path);
}

bool hasDocumentExtension(const QString &path)
{
    return kindByName(path).has_value();
}

} // namespace tamblor
