#pragma once
// The seal as a bitmap file: "Сохранить печать" / "Сохранить" and
// "Открыть готовую печать".

#include <QString>

namespace tamblor {

struct SealDocument;

// The name the seal is saved under: ".bmp" appended when fileName holds no full stop
// anywhere (the directory part included).
QString bitmapFileName(const QString &fileName);

// Writes the working image as an uncompressed BMP through a temporary
// file renamed over the target. After a build the file has 8 bits per pixel with
// the 256-entry halftone table; a finished seal opened since keeps the depth (and
// colour table) of the file it came from. On success the working image holds
// exactly the colours written, at 24 bits, and the written path is returned.
// Throws TamblorError("Cannot create file %s"); the working image and an existing
// file are then left as they were.
QString saveSealBitmap(SealDocument &doc, const QString &fileName);

// The bytes saveSealBitmap writes; the working image then holds exactly their
// colours, at 24 bits.
QByteArray sealBitmapBytes(SealDocument &doc);

// "Открыть готовую печать": reads the file into the working image. The whole file
// is read and checked first; on an error (TamblorError "Cannot open file %s" or
// "Bitmap image is not valid") the document is unchanged. On success: the
// working image, its depth, the preview's scroll maxima (size - 151, at least 0),
// 2001 random path points over the picture, Undo hidden, the seal commands shown
// and builtOnce false.
void openFinishedSeal(SealDocument &doc, const QString &path);

} // namespace tamblor
