#pragma once
// Writing the working image as an uncompressed BMP file.

#include <QImage>
#include <QString>

namespace tamblor {

// Encodes image as an uncompressed 24-bit BMP.
QByteArray encodeBmp24(const QImage &image);

// Writes bytes to path through a temporary file renamed over the target, so a
// failed write leaves an existing file whole. Throws TamblorError("Cannot create file %s").
void writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace tamblor
