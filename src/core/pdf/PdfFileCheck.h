#pragma once
// The first look at a file named as a PDF document, before any module reads it.

#include <QString>

namespace tamblor {

class TamblorError;

// Throws TamblorError("Cannot open file %s") when path is not a readable file,
// "Not a PDF file: %s" when "%PDF-" is not within its first kilobyte.
void checkPdfHeader(const QString &path);

// "Cannot create file PATH": the stamped document could not be written.
TamblorError cannotCreateFile(const QString &path);

// "The PDF file is damaged: PATH (REASON)", the reason shortened; without one
// when reason is empty.
TamblorError pdfDamaged(const QString &path, const QString &reason);

} // namespace tamblor
