/*
 * Saves the document as indented JSON through writeFileAtomically, and opens it from a file or an
 * already parsed object. Opening works on a copy, refreshes it as after a parameter file and swaps
 * it in before the pictures reload.
 */
#include "core/files/JsonDocumentFile.h"

#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "core/io/BmpFile.h"
#include "core/files/JsonDocument.h"
#include "core/files/ParameterFile.h"
#include "core/util/Error.h"

#include <QJsonDocument>

namespace tamblor {

QByteArray documentJsonText(const SealDocument &doc)
{
    return QJsonDocument(documentToJson(doc)).toJson(QJsonDocument::Indented);
}

QString jsonFileName(const QString &chosenName)
{
    // "seal.JSON" is kept as it is, "seal" becomes "seal.json", and "seal.json.bak" becomes
    // "seal.json.bak.json".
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
    SealDocument opened = doc;      // the document changes only once the whole file has been read
    openJsonDocument(opened, path); // errors name the file and the field
    refreshOpenedDocument(opened);
    doc = std::move(opened);
    // Pictures reload after the swap, so a failing picture reports its own error with the document
    // already replaced.
    reloadOpenedPictures(doc, pictures);
}

void openJsonObject(SealDocument &doc, const QJsonObject &json, const PictureReload &pictures)
{
    SealDocument opened = doc;
    // No InputOrigin is passed, so unknown keys go unnoted.
    applyJson(opened, json);
    refreshOpenedDocument(opened);
    doc = std::move(opened);
    reloadOpenedPictures(doc, pictures);
}

} // namespace tamblor
