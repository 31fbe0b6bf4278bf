#include "io/JsonDocumentFile.h"

#include "document/EditorPages.h"
#include "document/SealDocument.h"
#include "io/BmpFile.h"
#include "io/JsonDocument.h"
#include "io/ParameterFile.h"
#include "util/Error.h"

#include <QFile>
#include <QJsonDocument>

namespace tamblor {

namespace {

// A whole document with all 50 rows, 50 centre lines and a full path is about
// 2 MB of indented JSON; anything far larger is not a seal document.
constexpr qint64 kMaxJsonFileSize = 32 * 1024 * 1024;

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    if (file.size() > kMaxJsonFileSize)
        throw TamblorError(QStringLiteral("Bad JSON: %1 is too large").arg(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw TamblorError(QStringLiteral("Cannot read file %1").arg(path));
    return bytes;
}

} // namespace

QByteArray documentJsonText(const SealDocument &doc)
{
    return QJsonDocument(documentToJson(doc)).toJson(QJsonDocument::Indented);
}

QString jsonFileName(const QString &chosenName)
{
    if (chosenName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return chosenName;
    return chosenName + QStringLiteral(".json");
}

QString saveJsonDocument(SealDocument &doc, const QString &chosenName)
{
    storeAllPages(doc);
    const QString name = jsonFileName(chosenName);
    writeFileAtomically(name, documentJsonText(doc));
    return name;
}

void openJsonDocument(SealDocument &doc, const QString &path, const PictureReload &pictures)
{
    const QJsonObject json = parseJsonText(readWholeFile(path));
    SealDocument opened = doc; // the document changes only once the whole file has been read
    applyJson(opened, json);
    refreshOpenedDocument(opened);
    doc = std::move(opened);
    reloadOpenedPictures(doc, pictures);
}

} // namespace tamblor
