#pragma once
// The seal document as a JSON file, the format that holds texts in any script:
// the same text tamblor-render --dump prints, saved through a temporary file and
// opened all or nothing, with the refresh steps of opening a parameter file.

#include <QByteArray>
#include <QString>

namespace tamblor {

struct SealDocument;
struct PictureReload;

// The document as indented JSON text (documentToJson), as --dump prints it.
QByteArray documentJsonText(const SealDocument &doc);

// The name rule of saving as JSON: ".json" is appended unless the chosen name
// already ends with it (any letter case).
QString jsonFileName(const QString &chosenName);

// Writes the editor pages back into the records (storeAllPages, which throws the
// conversion error of a bad box before any file is touched), applies the name
// rule and writes the file through a temporary file. Returns the name written.
QString saveJsonDocument(SealDocument &doc, const QString &chosenName);

// Reads and checks the whole file on a copy of doc (applyJson, then the refresh
// steps of opening a parameter file), replaces doc only when all of it was read,
// then reloads the pictures. Throws TamblorError ("Cannot open file %s", the
// parser's message, or the name of a bad field) leaving doc as it was.
void openJsonDocument(SealDocument &doc, const QString &path, const PictureReload &pictures);

} // namespace tamblor
