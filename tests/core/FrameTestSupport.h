#pragma once
// Helpers of the frame and centre picture tests: small pictures, BMP files in a
// temporary start directory, and looking at the working image.

#include "SealTestSupport.h"
#include "core/io/BmpFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

namespace tamblor::frametest {

using testsupport::inkBounds;
using testsupport::setVertices;

inline QImage filledPicture(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

inline void writePicture(const QDir &dir, const QString &name, const QImage &image)
{
    writeFile(dir.filePath(name), encodeBmp24(image));
}

// Working-image pixel at (x, y) relative to the image centre is not white.
inline bool inkAt(const QImage &image, int x, int y)
{
    return (image.pixel(x + image.width() / 2, y + image.height() / 2) & 0xFFFFFF) != 0xFFFFFF;
}

inline int inkCount(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (line[x] & 0xFFFFFF) != 0xFFFFFF;
    }
    return count;
}

} // namespace tamblor::frametest
