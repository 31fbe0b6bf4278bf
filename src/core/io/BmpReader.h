#pragma once
// Reading Windows bitmap files: 1, 4, 8, 16, 24 and 32 bits per pixel, RLE4 and
// RLE8, bottom-up and top-down rows, the old core header, the information header
// and its V4/V5 successors, bit-field masks. Every offset, size and index is
// checked against the file before it is used, and the picture's size is bounded
// before anything is allocated.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace tamblor {

// The largest picture the reader accepts.
struct BmpLimits {
    int maxSide = 10000;           // pixels, width and height each
    qint64 maxPixels = 40'000'000; // width * height (160 MB as 32-bit pixels)
};

struct DecodedBmp {
    QImage image;            // Format_RGB32
    int bitsPerPixel = 24;   // as stored in the file: 1, 4, 8, 16, 24 or 32
    QList<QRgb> colourTable; // the file's colour table for 1, 4 and 8 bits, else empty
};

// Decodes the bytes of a BMP file. Throws TamblorError("Bitmap image is not valid").
DecodedBmp decodeBmp(const QByteArray &bytes, const BmpLimits &limits = {});

// Reads and decodes a file. Throws TamblorError("Cannot open file %s") when the
// file cannot be read, "Bitmap image is not valid" when it is not a usable bitmap.
DecodedBmp readBmpFile(const QString &path, const BmpLimits &limits = {});

} // namespace tamblor
