#pragma once
// PNG files of seals, written quickly. A seal is mostly long runs of paper and ink,
// so the rows are stored unfiltered and compressed with zlib's run-length strategy:
// about ten times faster than the default adaptive filters with deflate level 6,
// and files within a few per cent of theirs (smaller for aged seals).

#include <QByteArray>
#include <QImage>

namespace tamblor {

// The image as PNG bytes: 8-bit RGB for an image without alpha, 8-bit RGBA with
// straight alpha otherwise, and its dots per metre as the pHYs chunk when set.
// Throws TamblorError("Cannot encode PNG") on failure.
QByteArray encodePng(const QImage &image);

} // namespace tamblor
