#pragma once
// The parameter file ("*.t73"): the whole seal document, the records and every
// setting of the five pages, as a flat little-endian byte sequence with no
// header. Saving writes a temporary file and renames it over the target; opening
// reads and checks the whole file on a copy of the document and changes the
// document only when all of it was read.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace tamblor {

struct SealDocument;
class InputOrigin;

// Longest text a string field holds whole: one length byte.
constexpr int kMaxStoredText = 255;

// The name rule of "Сохранить параметры": a chosen name that contains "t73"
// anywhere (case-sensitive) is kept, any other gets ".t73" appended.
QString parameterFileName(const QString &chosenName);

// Sections 1..7 of the file from the document as it is (no write-back).
// A text longer than 255 bytes is stored as its length modulo 256 and that many
// leading bytes, as files of this format always held it; each such text adds a
// sentence to notes (when given). Throws TamblorError naming the field when a
// text holds a character that code page 1251 cannot store.
QByteArray encodeParameterFile(const SealDocument &doc, QStringList *notes = nullptr);

// Encodes doc and writes it to path through a temporary file, so that a failed
// save leaves an existing file whole. Throws TamblorError ("Cannot create file %s").
void writeParameterFile(const SealDocument &doc, const QString &path, QStringList *notes = nullptr);

struct ParameterSaveResult {
    QString fileName;  // the name written, after the name rule
    QStringList notes; // texts that the format could not hold whole
};

// "Сохранить параметры" after its dialog: writes the editor pages back into the
// records (storeAllPages, which throws the conversion error of a bad box before
// any file is touched), applies the name rule and writes the file.
ParameterSaveResult saveParameterFile(SealDocument &doc, const QString &chosenName);

// Reads a whole parameter file held in memory into doc, with the refresh steps of
// opening that belong to the document: controls set as if the user had changed
// them (sizes and ink follow), the row windows back to 1, the pages reloaded, the
// quotes of the nine text boxes converted, the angle boxes shown from their
// counters. All or nothing: on any error doc is left exactly as it was and
// TamblorError is thrown ("Read beyond end of file" for a file that is cut short),
// naming the field that could not be read and the byte offset where it starts.
// The whole file is read and checked before the document is touched, and what
// reading holds grows with the file's size. origin (when given) learns where
// each box's text was read.
void decodeParameterFile(SealDocument &doc, const QByteArray &bytes, InputOrigin *origin = nullptr);

// Reloads the pictures named by an opened document. centre runs only when
// "Картинка в центре" is checked; either may be empty.
struct PictureReload {
    std::function<void(SealDocument &)> centre; // load centrePicName
    std::function<void(SealDocument &)> frame;  // load framePicName
};

// The refresh steps of opening that belong to the document, in their order: the
// row windows back to 1, the pages reloaded, the quotes of the nine text boxes
// converted, the angle boxes shown from their counters. Opening a JSON document
// takes the same steps.
void refreshOpenedDocument(SealDocument &doc);

// Runs the picture loaders after a document was opened: the centre picture when
// "Картинка в центре" is checked, then the frame picture.
void reloadOpenedPictures(SealDocument &doc, const PictureReload &pictures);

// "Открыть параметры" after its dialog: reads the file whole, decodes it as
// above, then reloads the pictures. Errors of the file leave doc as it was
// ("Cannot open file %s", "Read beyond end of file") and name path as their
// file; an error of a picture comes after the document has been opened.
void openParameterFile(SealDocument &doc, const QString &path, const PictureReload &pictures = {},
                       InputOrigin *origin = nullptr);

} // namespace tamblor
