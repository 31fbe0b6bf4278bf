#pragma once
// PNG files of seals, written quickly. A seal is mostly paper with some ink, so
// each row is stored as its difference from the row above (PNG's "Up" filter:
// paper and solid ink become runs of zeros, whatever the bytes of a pixel) and
// compressed with zlib's run-length strategy: about five to ten times faster than
// Qt's writer (adaptive filters, deflate level 6), files up to half as large again.

#include <QByteArray>
#include <QImage>

namespace tamblor {

// The image as PNG bytes: 8-bit RGB for an image without alpha, 8-bit RGBA with
// straight alpha otherwise, and its dots per metre as the pHYs chunk when set.
// Throws TamblorError("Cannot encode PNG") on failure.
QByteArray encodePng(const QImage &image);

} // namespace tamblor
