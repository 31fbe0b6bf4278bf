#pragma once
// The first look at a file named as a PDF document, before any module reads it.

#include <QString>

namespace tamblor {

// Throws TamblorError("Cannot open file %s") when path is not a readable file,
// "Not a PDF file: %s" when "%PDF-" is not within its first kilobyte.
void checkPdfHeader(const QString &path);

} // namespace tamblor
