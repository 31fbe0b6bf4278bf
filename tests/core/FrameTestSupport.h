#pragma once
// Helpers of the frame and centre picture tests: small pictures, BMP files in a
// temporary start directory, and looking at the working image.

#include "SealTestSupport.h"
#include "core/document/SealDocument.h"
#include "core/io/BmpFile.h"
#include "core/session/FreshDocument.h"
#include "core/util/Numbers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tamblor::frametest {

using testsupport::inkBounds;
using testsupport::setVertices;

inline constexpr QRgb kDark = qRgb(0, 0, 0);
inline constexpr QRgb kLight = qRgb(255, 255, 255);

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

// A fresh document whose start directory is an empty temporary folder.
class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        setDecimalSeparator(QLatin1Char(','));
        ASSERT_TRUE(dir.isValid());
        start = QDir(dir.path());
        doc.session.startDir = dir.path();
    }

    QString inStart(const QString &name) const { return start.filePath(name); }

    QTemporaryDir dir;
    QDir start;
    SealDocument doc = freshDocument();
};

} // namespace tamblor::frametest
