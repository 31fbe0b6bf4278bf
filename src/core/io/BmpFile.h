#pragma once
// Writing the working image as an uncompressed BMP file.

#include <QImage>
#include <QList>
#include <QString>

namespace tamblor {

// Encodes image as an uncompressed 24-bit BMP.
QByteArray encodeBmp24(const QImage &image);

// Encodes image as an uncompressed BMP of 1, 4 or 8 bits per pixel with colourTable
// (each pixel takes the nearest entry), 16 bits (5-5-5), 24 or 32 bits.
QByteArray encodeBmp(const QImage &image, int bitsPerPixel, const QList<QRgb> &colourTable = {});

// The 256-entry colour table of an 8-bit seal file: a 6 x 6 x 6 colour cube and
// 40 extra grey levels. Black and white are entries of their own.
const QList<QRgb> &halftoneColourTable();

// The image with every pixel replaced by the nearest entry of colourTable
// (squared distance in RGB; a colour that is in the table stays exactly).
QImage quantiseToTable(const QImage &image, const QList<QRgb> &colourTable);

// Writes bytes to path through a temporary file renamed over the target, so a
// failed write leaves an existing file whole. Throws TamblorError("Cannot create file %s").
void writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace tamblor
