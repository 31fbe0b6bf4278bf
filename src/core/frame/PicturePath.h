#pragma once
// Where a picture named by the user or by a stored document is read from, and
// reading it with a bound on its size.

#include "core/io/BmpReader.h"

#include <QImage>
#include <QString>

namespace tamblor {

// Largest frame picture accepted: a tile repeated along the contour, so a few
// thousand pixels a side is already far more than a band can show.
inline constexpr BmpLimits kFramePictureLimits{4000, 4'000'000};
// Largest centre picture accepted: room for a scanned emblem, at most 100 MB in memory.
inline constexpr BmpLimits kCentrePictureLimits{8000, 25'000'000};

// Whether name names a picture file at all. An empty or blank name, or one that
// ends in a folder separator, names no picture: loading it keeps the picture
// held, as an empty name does, instead of trying to open a folder.
bool namesPicture(const QString &name);

// The path a picture name stands for: a name with no directory part, or a
// relative one, is taken in startDir. Names stored by another system may use
// '\' or '/' as the separator; both are understood.
QString picturePath(const QString &name, const QString &startDir);

// When the file at path cannot be opened, the bare file name (what
// follows the last '\' or '/') is looked for in startDir instead, matching its
// case loosely, since names written on Windows may differ in case from the file.
QString locatePicture(const QString &path, const QString &startDir);

// The two steps above: the file that loading name reads.
QString resolvePicture(const QString &name, const QString &startDir);

// Reads the BMP file at path as a 32-bit picture. Throws TamblorError
// ("Cannot open file %s", "Bitmap image is not valid").
QImage readPicture(const QString &path, const BmpLimits &limits);

} // namespace tamblor
